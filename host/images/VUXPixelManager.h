#pragma once

#include "host/kernel/VUXUnicodeString.h"

/// Tells how much memory a raster may take. It reserves nothing: the answer comes from a budget.
class VUXPixelManager {
public:
    static constexpr int kDefaultBudget = 1 << 30;  ///< Bytes.

    /// The bytes that can be had towards iWantedBytes; a negative wish asks for all there is. Every mode is alike.
    static int GetMaxSizeAllocableMemoryBlocks(int iMode, int iWantedBytes);
    /// Does nothing, since the probe above holds no memory.
    static void ClearAllAllocableMemoryBlocks();
    /// The resolution that the probed memory is meant for.
    static void SetDpiForAlloc(int iDpi);
    static int GetDpiForAlloc();

    static void SetBudget(int iBytes);
};

/// Keeps the name of the engine that the host prefers for raster files.
class VUXMMRasterAdministrator {
public:
    static VUXMMRasterAdministrator* GetAdministrator();

    void SetFavoriteEngine(const VUXUnicodeString& iName) { _favoriteEngine = iName; }
    const VUXUnicodeString& GetFavoriteEngine() const { return _favoriteEngine; }

private:
    VUXUnicodeString _favoriteEngine;
};
