/*
 * Turns print parameters, their form and their visualisation parameters into flat records of named
 * numbers and texts, and back. The Transfer overloads name the fields once, and the archive that
 * they are given decides the direction: RecordWriter copies fields into the record, RecordReader
 * copies entries of the record into the fields. Write and Read each run a Transfer on a copy of
 * the object, and Read assigns that copy back only if the reader met no damage. Register hands
 * both to the settings.
 */
#include "framework/parameters/VUXPrintParametersStorage.h"

#include <string>
#include <type_traits>

#include "framework/parameters/VUXPrintParameters.h"
#include "host/kernel/VUXNumbers.h"

namespace {

// Enumerations count as numbers, so a field such as the render mode needs no overload of its own.
template <class T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// Positions count from 1: the first item under ImageNames has the key ImageNames.1.
std::string ItemKey(const std::string& iListKey, int iPosition) { return iListKey + '.' + std::to_string(iPosition); }

class RecordWriter {
public:
    explicit RecordWriter(VUXSettingRecord& oRecord) : _record(oRecord) {}

    void operator()(const std::string& iKey, Number auto iValue) { _record[iKey] = static_cast<double>(iValue); }
    void operator()(const std::string& iKey, const VUXUnicodeString& iText) { _record[iKey] = iText.Bytes(); }
    // The list's own key holds the count, and the items follow under numbered keys. The default
    // image list, the one number -2, becomes ImageNumbers = 1 and ImageNumbers.1 = -2.
    template <class T>
    void operator()(const std::string& iKey, const VUXListVal<T>& iList) {
        (*this)(iKey, iList.Size());
        for (int i = 1; i <= iList.Size(); ++i) (*this)(ItemKey(iKey, i), iList[i]);
    }

private:
    VUXSettingRecord& _record;
};

/// A field that the record lacks keeps its value, so that records survive the addition of fields.
class RecordReader {
public:
    explicit RecordReader(const VUXSettingRecord& iRecord) : _record(iRecord) {}

    bool IsDamaged() const { return _isDamaged; }

    template <Number T>
    void operator()(const std::string& iKey, T& ioValue) {
        const double* value = Find<double>(iKey);
        if (!value) return;
        if constexpr (std::is_floating_point_v<T>) {
            ioValue = static_cast<T>(*value);
        } else {
            ioValue = static_cast<T>(VUXToInt(*value));
        }
    }
    void operator()(const std::string& iKey, VUXUnicodeString& ioText) {
        if (const std::string* text = Find<std::string>(iKey)) ioText = *text;
    }
    template <class T>
    void operator()(const std::string& iKey, VUXListVal<T>& ioList) {
        // Without this test a missing key would leave the count at 0 and empty the list, instead
        // of keeping its value.
        if (!_record.contains(iKey)) return;
        int count = 0;
        (*this)(iKey, count);
        ioList.RemoveAll();
        for (int i = 1; i <= count && !_isDamaged; ++i) {
            // A count that promises more items than the record has is damage. With a count of 3
            // and only item 1 present, the pass for item 2 sets the flag and no third pass runs,
            // so a huge count costs one extra item at most. The assignment cannot clear an earlier
            // true, since the loop goes on only while the flag is false.
            _isDamaged = !_record.contains(ItemKey(iKey, i));
            ioList.Append(T{});
            (*this)(ItemKey(iKey, i), ioList[i]);
        }
    }

private:
    // Null has two meanings: an absent key is allowed and leaves the flag alone, while an entry of
    // the wrong type, such as a text where a number belongs, marks the record as damaged.
    template <class T>
    const T* Find(const std::string& iKey) {
        const auto found = _record.find(iKey);
        if (found == _record.end()) return nullptr;
        const T* value = std::get_if<T>(&found->second);
        if (!value) _isDamaged = true;
        return value;
    }

    const VUXSettingRecord& _record;
    bool _isDamaged = false;
};

}  // namespace

template <class Archive>
void VUXPrintParametersStorage::Transfer(Archive& ioArchive, VUXPrintVisuParameters& ioVisu) {
    ioArchive("ImageNumbers", ioVisu._imageNumbers);
    ioArchive("ImageNames", ioVisu._imageNames);
    ioArchive("ClipToSheet", ioVisu._clipToSheet);
    ioArchive("PrintDetailSheets", ioVisu._printDetailSheets);
    ioArchive("ZoomText", ioVisu._zoomText);
    ioArchive("FilterName", ioVisu._filterName);
    ioArchive("RenderMode", ioVisu._renderMode);
    ioArchive("FilterElement", ioVisu._filterElement);
    ioArchive("HLRPolyhedric", ioVisu._hlrPolyhedric);
    ioArchive("MulticolorCapping", ioVisu._multicolorCapping);
    // The archive fills the field directly, so the setter then brings a stored value to its sign:
    // 5 becomes 1 and -7 becomes -1.
    ioVisu.SetMulticolorCapping(ioVisu._multicolorCapping);
}

template <class Archive>
void VUXPrintParametersStorage::Transfer(Archive& ioArchive, VUXPrintForm& ioForm) {
    // A new name resets the other fields, so it goes first.
    VUXUnicodeString name = ioForm._name.Bytes();
    ioArchive("FormName", name);
    // A writer leaves the name as it was, so the comparison keeps the form from being reset before
    // its size and unit are written. A reader that finds the same name, or none, likewise keeps
    // the current fields.
    if (name.Bytes() != ioForm._name.Bytes()) ioForm.SetName(name.Bytes());

    VUXUnicodeString displayName = ioForm._displayName;
    ioArchive("FormDisplayName", displayName);
    ioForm.SetUnicodeName(displayName);
    ioArchive("FormWidth", ioForm._width);
    ioArchive("FormHeight", ioForm._height);
    ioArchive("FormUnit", ioForm._unit);
    ioArchive("FormCode", ioForm._code);
    ioArchive("FormOrientation", ioForm._orientation);
}

template <class Archive>
void VUXPrintParametersStorage::Transfer(Archive& ioArchive, VUXPrintParameters& ioParameters) {
    Transfer(ioArchive, ioParameters._form);
    ioArchive("PositionX", ioParameters._x);
    ioArchive("PositionY", ioParameters._y);
    ioArchive("Scale", ioParameters._scale);
    ioArchive("LeftMargin", ioParameters._leftMargin);
    ioArchive("RightMargin", ioParameters._rightMargin);
    ioArchive("TopMargin", ioParameters._topMargin);
    ioArchive("BottomMargin", ioParameters._bottomMargin);
    ioArchive("Gamma", ioParameters._gamma);
    ioArchive("BackgroundRed", ioParameters._backgroundRed);
    ioArchive("BackgroundGreen", ioParameters._backgroundGreen);
    ioArchive("BackgroundBlue", ioParameters._backgroundBlue);
    ioArchive("MapToPaper", ioParameters._mapToPaper);
    ioArchive("WhitePixel", ioParameters._whitePixel);
    ioArchive("Quality", ioParameters._quality);
    ioArchive("LogoVisibility", ioParameters._logoVisibility);
    ioArchive("Banner", ioParameters._banner);
    ioArchive("BannerPosition", ioParameters._bannerPosition);
    ioArchive("LogoFileName", ioParameters._logoFileName);
    ioArchive("Rotation", ioParameters._rotation);
    ioArchive("ColorMode", ioParameters._colorMode);
    ioArchive("LineTypeMode", ioParameters._lineTypeMode);
    ioArchive("LineWidthMode", ioParameters._lineWidthMode);
    ioArchive("LineCap", ioParameters._lineCap);
    ioArchive("DPI", ioParameters._dpi);
    ioArchive("Standard", ioParameters._standard);
    ioArchive("Area", ioParameters._area);
    ioArchive("UseCustomQuality", ioParameters._useCustomQuality);
    ioArchive("ImageFormatUse", ioParameters._imageFormatUse);
    ioArchive("TextBlanking", ioParameters._textBlanking);
    ioArchive("LTOCheck", ioParameters._ltoCheck);
    ioArchive("ImageReferentialKept", ioParameters._imageReferentialKept);
    ioArchive("BannerSizeGiven", ioParameters._bannerSizeGiven);
    ioArchive("BannerHeight", ioParameters._bannerHeight);
    ioArchive("ImageTitleUse", ioParameters._imageTitleUse);
    ioArchive("SaveInOneFile", ioParameters._saveInOneFile);
    ioArchive("CurrentImageFirst", ioParameters._currentImageFirst);
    ioArchive("ExcludeDetailSheets", ioParameters._excludeDetailSheets);
    ioArchive("IncludeSheetPattern", ioParameters._includeSheetPattern);
    ioArchive("ExcludeSheetPattern", ioParameters._excludeSheetPattern);
    // Settings files can be edited by hand.
    ioParameters.SetGamma(ioParameters._gamma);
    ioParameters.SetQuality(ioParameters._quality);

    VUXRef<VUXPrintVisuParameters>& visu = ioParameters._visu.held;
    // If the record lacks the key, the object's present state decides: existing visualisation
    // parameters stay, and none are made. A stored 0 drops those that the object has.
    int hasVisu = visu ? 1 : 0;
    ioArchive("HasVisuParameters", hasVisu);
    if (!hasVisu) return visu.Reset();
    if (!visu) visu = VUXMakeRef<VUXPrintVisuParameters>();
    // These entries share one flat record with those of the form and the parameters, so no key may
    // appear in two of the lists.
    Transfer(ioArchive, *visu);
}

// The copy is needed because Transfer takes a mutable object and calls setters even when writing.
// The cast is unchecked, so iObject must really be an Object.
template <class Object>
bool VUXPrintParametersStorage::Write(const VUXBaseUnknown& iObject, VUXSettingRecord& oRecord) {
    Object copy = static_cast<const Object&>(iObject);
    RecordWriter writer(oRecord);
    Transfer(writer, copy);
    return true;
}

template <class Object>
bool VUXPrintParametersStorage::Read(const VUXSettingRecord& iRecord, VUXBaseUnknown& ioObject) {
    Object& object = static_cast<Object&>(ioObject);
    Object copy = object;
    RecordReader reader(iRecord);
    Transfer(reader, copy);
    if (reader.IsDamaged()) return false;
    object = copy;
    return true;
}

VUXSettingRecord VUXPrintParametersStorage::Record(const VUXPrintParameters& iParameters) {
    VUXSettingRecord record;
    Write<VUXPrintParameters>(iParameters, record);
    return record;
}

void VUXPrintParametersStorage::Register() {
    // The static local runs the lambda once, even if several threads call. The lambda must not
    // construct a VUXPrintVisuParameters, whose constructor calls Register and would re-enter this
    // initialisation.
    [[maybe_unused]] static const bool isRegistered = [] {
        VUXRegisterSettingCodec(VUXPrintParameters::ClassName(), {Write<VUXPrintParameters>, Read<VUXPrintParameters>});
        VUXRegisterSettingCodec(VUXPrintVisuParameters::ClassName(),
                                {Write<VUXPrintVisuParameters>, Read<VUXPrintVisuParameters>});
        return true;
    }();
}
