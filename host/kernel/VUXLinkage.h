#pragma once

/// How a host library shows a symbol to, or takes one from, another library.
#ifdef _WIN32
#define VUX_EXPORT __declspec(dllexport)
#define VUX_IMPORT __declspec(dllimport)
#else
#define VUX_EXPORT __attribute__((visibility("default")))
#define VUX_IMPORT __attribute__((visibility("default")))
#endif

/// Places a static in a data section of its own and keeps it there although no code may name it.
#define VUX_DATA_SECTION(name) __attribute__((section(name), used))
