#pragma once

/// The one T of the process, built on first use and never destroyed: the library's statics call the host from their
/// destructors, in an order that the host cannot know.
template <class T>
T& VUXImmortal() {
    static T& instance = *new T;
    return instance;
}
