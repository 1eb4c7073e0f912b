// The record of a vector image in a host document: a kind, a count, and that many bytes.

#include <utility>

#include "host/kernel/VUXFiles.h"
#include "host/kernel/VUXStreamer.h"
#include "host/scene/reps/VUXRepContainer.h"
#include "host/scene/storage/VUXNrf.h"
#include "model/vector/VUXVectorImage.h"
#include "model/vector/VectorFormats.h"

using namespace vuxprt;

namespace {

// The kinds below that of a rep are the indices of kVectorFormats.
constexpr int kKindOfRep = 5;
// Shares its number with CGM, the first entry of the table; the count of -1 is what tells the two
// apart.
constexpr int kKindOfNothing = 0;
constexpr int kNoBytes = -1;
constexpr int kNrfSetting = 32;

std::optional<std::string> BytesOf(const VUXPrintFileImage& iImage) {
    // An image with a path is read from disk again at the time of storing. A path of blanks counts
    // as none and leads to the buffer.
    if (!iImage.GetPathUnicode().Trimmed().IsEmpty()) return VUXReadFile(iImage.GetPathUnicode());
    const auto* buffer = VUXDynamicCast<VUXPrintInputBufferStream>(iImage.GetInputStream());
    return buffer ? buffer->ReadAll() : std::nullopt;
}

/// A record is written even without bytes, or its reader would take the document's next fields for it.
void WriteRecord(VUXStreamer& ioStreamer, int iKind, const std::optional<std::string>& iBytes) {
    // The count is stored as an int, so a picture of 3 GB is written as -1 with no bytes after it.
    const bool hasBytes = iBytes && std::in_range<int>(iBytes->size());
    ioStreamer.WriteInt(iKind);
    ioStreamer.WriteInt(hasBytes ? static_cast<int>(iBytes->size()) : kNoBytes);
    if (hasBytes) ioStreamer.WriteBytes(*iBytes);
}

}  // namespace

void VUXVectorImage::Stream(VUXStreamer& ioStreamer, int) {
    // The kind comes from the language and not from a suffix, so a picture read from a buffer can
    // be stored too.
    const std::optional<int> format = _fileImage ? FindFormatOfLanguage(_fileImage->GetLanguage()) : std::nullopt;
    if (format) {
        WriteRecord(ioStreamer, *format, BytesOf(*_fileImage));
    } else if (_rep && !_fileImage) {
        WriteRecord(ioStreamer, kKindOfRep, VUXWriteNrf(*_rep, kNrfSetting, nullptr));
    } else {
        WriteRecord(ioStreamer, kKindOfNothing, std::nullopt);
    }
}

void VUXVectorImage::UnStream(VUXStreamer& ioStreamer) {
    const int kind = ioStreamer.ReadInt();
    const int count = ioStreamer.ReadInt();
    // Leaves before any member is touched. The comparison goes by value whatever the signedness,
    // so -1 passes and becomes an empty read below.
    if (ioStreamer.HasFailed() || std::cmp_greater(count, ioStreamer.GetBytesLeft())) return;
    const std::string_view bytes = ioStreamer.ReadBytes(count > 0 ? count : 0);
    if (kind == kKindOfRep) {
        UnStreamRep(bytes);
    } else if (!bytes.empty()) {
        UnStreamFile(kind, bytes);
    }
}

void VUXVectorImage::UnStreamFile(int iKind, std::string_view iBytes) {
    // A kind outside the table, such as 6 or -1, drops the file image and zeroes the sizes.
    if (iKind < 0 || iKind >= std::ssize(kVectorFormats)) {
        _fileImage.Reset();
        _layout.width = _layout.height = _layout.initialWidth = _layout.initialHeight = 0;
        _format = {};
        return;
    }
    const VUXString language = kVectorFormats[iKind].language;
    ShowFileImage(VUXMakeRef<VUXPrintFileImage>(iBytes.data(), static_cast<int>(iBytes.size()), language));
    // Must follow ShowFileImage, which empties _format. The version is read from the image's own
    // stream, as there is no file to open by name.
    _format = language == "CGM" ? ReadCgmFormat(_fileImage->GetInputStream()) : language;
}

void VUXVectorImage::UnStreamRep(std::string_view iBytes) {
    _storedRep = iBytes.empty() ? nullptr : VUXAdopt(VUXReadNrf(iBytes));
    if (const auto* container = VUXDynamicCast<VUXRepContainer>(_storedRep.Get())) {
        // Only the first child of a container is kept, and an empty container leaves no rep.
        _storedRep = container->GetChildren().empty() ? nullptr : container->GetChildren().front();
    }
    // ShowRep reads _rep, so it is set first; _storedRep remains the owner.
    _rep = _storedRep.Get();
    ShowRep();
}
