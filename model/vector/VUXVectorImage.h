#pragma once

#include <string_view>

#include "framework/common/VUXPrtExport.h"
#include "framework/images/VUXPrintFileImage.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXRef.h"
#include "host/scene/reps/VUXRep.h"

class VUXStreamer;

/// A vector picture as host documents keep it: a CGM, HP-GL, HP-GL/2, PostScript or SVG file or buffer, or a 2D rep,
/// with the size, scale and rotation that it is shown at. Sizes are millimetres. Images are used from one thread.
class VUXPRT_API VUXVectorImage : public VUXBaseUnknown {
    VUXDeclareClass;

    VUXVectorImage() = default;
    /// Shares the file image.
    explicit VUXVectorImage(VUXPrintFileImage& iImage);
    /// Holds a copy of the file image.
    explicit VUXVectorImage(VUXPrintFileImage* iImage);
    /// The rep is not counted and must outlive the image. The size is that of a 2D rep with 2 to spare on every side,
    /// and 0 for any other.
    explicit VUXVectorImage(VUXRep* iRep);
    /// A copy has a file image of its own and shares the rep.
    VUXVectorImage(const VUXVectorImage& iOther);
    VUXVectorImage& operator=(const VUXVectorImage& iOther);
    /// Takes the image's file out of the cache.
    ~VUXVectorImage() override;

    /// One reference for the caller; null for a path that IsValidVectorFile refuses. With iUseCache 1 the last five
    /// files stay in memory, each until an image on its path is destroyed, and all who ask for one again share a
    /// single image.
    static VUXVectorImage* CreateFromFile(const VUXString& iPath, int iUseCache);
    static VUXVectorImage* CreateFromFileEx(const VUXUnicodeString& iPath, int iUseCache);

    /// 1 for ".cgm", 2 for ".gl", 3 for ".gl2", 4 for ".ps", 5 for ".svg", all in lower case; otherwise 0. Only the
    /// name is looked at.
    static int IsValidVectorFile(const VUXString& iPath);
    static int IsValidVectorFileEx(const VUXUnicodeString& iPath);

    /// The current size; answers 0 when there is no picture to measure.
    virtual int GetSize(float& oWidth, float& oHeight);
    virtual void SetWidthAndHeight(float iWidth, float iHeight);
    virtual void GetWidthAndHeight(float& oWidth, float& oHeight) const;
    virtual void SetScale(float iScale);
    virtual float GetScale() const;
    /// Degrees, counter-clockwise.
    virtual void SetRotation(float iDegrees);
    virtual float GetRotation() const;
    /// The language of the file, "CGM " and the version for a CGM file, "NRF" for a rep, or empty.
    virtual VUXString GetFormat();
    /// A new image, for the caller to release, that shows only this rectangle of the file. Null without a file image,
    /// and for a rectangle that is reversed or not within the current size.
    virtual VUXVectorImage* CreateSubImage(float iX1, float iY1, float iX2, float iY2) const;

    /// Writes a kind, a count and that many bytes of the picture; the count is -1 when they cannot be had. Size, scale,
    /// rotation and viewport are not stored. The int is not used.
    virtual void Stream(VUXStreamer& ioStreamer, int);
    /// Takes the picture of such a record, at its natural size. A record that is cut short changes nothing.
    virtual void UnStream(VUXStreamer& ioStreamer);

    /// The natural size of the picture.
    void GetInitialWidthAndHeight(float& oWidth, float& oHeight) const;
    /// May be null; no reference is added.
    VUXRep* GetRep() const { return _rep; }

private:
    friend class VUX2DImageVectorRep;

    /// The part of the picture that is shown.
    struct Viewport {
        float x1 = 0;
        float y1 = 0;
        float x2 = 0;
        float y2 = 0;
    };

    struct Layout {
        float width = 0;
        float height = 0;
        float initialWidth = 0;
        float initialHeight = 0;
        float scale = 1;
        float rotation = 0;
        Viewport viewport;
    };

    void GetViewport(float* oX1, float* oY1, float* oX2, float* oY2) const;
    void SetViewport(float iX1, float iY1, float iX2, float iY2);
    /// The file image, or else a new image of the rep.
    VUXRef<VUXPrintImage> GetPrintImage() const;

    /// Shows the whole of a picture of that size, unscaled and upright.
    void ResetLayout(float iWidth, float iHeight);
    /// Makes a file image the picture.
    void ShowFileImage(VUXRef<VUXPrintFileImage> iImage);
    /// Makes the held rep the picture, if it is a 2D one.
    void ShowRep();

    void CacheFile(const VUXUnicodeString& iPath) const;
    void UnStreamFile(int iKind, std::string_view iBytes);
    void UnStreamRep(std::string_view iBytes);
    /// The format of a CGM document, with the version that its interpreter finds.
    static VUXString ReadCgmFormat(VUXPrintInputStream* iStream);

    VUXRef<VUXPrintFileImage> _fileImage;
    VUXRep* _rep = nullptr;
    VUXRef<VUXRep> _storedRep;  ///< Keeps a rep that was read from a document, which has no other owner.
    Layout _layout;
    VUXString _format;  ///< Empty until it is known.
};
