#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXLists.h"
#include "host/kernel/VUXUnicodeString.h"
#include "host/windows/WindowsHandles.h"

class VUXPrintDevice;
class VUXPrintGenerator;
class VUXPrintParameters;

/// The bits that tell a decoding where its page stands in a job.
enum VUXPrintPageFlag : unsigned short {
    kFirstPage = 1,    ///< Begin the generator.
    kFurtherPage = 2,  ///< Start a new page.
    kLastPage = 4,     ///< End the generator afterwards.
};

/// The base of everything printable: a drawing of known extent that can replay itself. The base prints it on a
/// device, on a device context or into a clipboard format, and answers `VUXIPrintable` with the image itself.
///
/// Decoding and printing answer 1 for success.
class VUXPRT_API VUXPrintImage : public VUXBaseUnknown {
    VUXDeclareClass;

    /// The name of the document in the spooler, the log and the banner.
    virtual void SetDescription(const VUXUnicodeString& iDescription);
    virtual const VUXUnicodeString& GetDescription();
    virtual void SetTitle(const VUXUnicodeString& iTitle);
    virtual int GetTitle(VUXUnicodeString& oTitle);

    /// The natural size, in millimetres.
    virtual int GetSize(float& oWidth, float& oHeight) = 0;
    /// Draws one page of a job, as its `VUXPrintPageFlag` bits say. The base ignores them and decodes a whole job.
    virtual int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters, unsigned short iFlags);
    /// Draws the image as a whole job, from the generator's `Begin` to its `End`.
    virtual int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) = 0;

    /// Draws on a device context in the mapping mode iMode, without a log record.
    virtual int Print(HDC iContext, const VUXPrintParameters& iParameters, int iMode);
    /// The same on paper of the image's own size, without margins.
    virtual int Print(HDC iContext, int iMode);
    /// Runs one job on the device. Output that could not be written in full counts as a failure.
    virtual int Print(VUXPrintDevice* iDevice, const VUXPrintParameters& iParameters);

    /// A new clipboard handle of format 2 (bitmap), 3 (metafile picture), 8 (device-independent bitmap) or 14
    /// (enhanced metafile); null for any other. A factor of 0 or less makes the larger side 200 mm.
    virtual void* RenderFormat(unsigned short iFormat, float iFactor);
    /// A metafile picture in memory; the path is not used.
    virtual void* RenderToMetaFile(const wchar_t* iPath);

    /// The image itself, with a new reference.
    virtual VUXPrintImage* CreatePrintableImage();

    /// The sheets and views of a drafting document as JSON, for generators that write named regions.
    void SetAdditionalDataJSONStream(const VUXUnicodeString& iJson) { _additionalData = iJson; }
    void GetAdditionalDataJSONStream(VUXUnicodeString& oJson) const { oJson = _additionalData; }

protected:
    /// Asks `GetSize` when either side is still unknown.
    void FillCachedSize();

    float _width = 0;  ///< Millimetres; 0 until known.
    float _height = 0;

private:
    int DecodeOnBegunDevice(VUXPrintDevice& ioDevice, VUXPrintParameters& ioParameters);

    bool _isRenderingMetafilePicture = false;  ///< Device contexts then get a "GDI_CP" generator instead of "GDI".
    VUXUnicodeString _description = " ";
    VUXUnicodeString _title;
    VUXUnicodeString _additionalData;
};

using VUXListPtrVUXPrintImage = VUXListPtr<VUXPrintImage>;
