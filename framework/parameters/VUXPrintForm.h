#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXLists.h"
#include "host/kernel/VUXString.h"
#include "host/kernel/VUXUnicodeString.h"

enum VUXPrintUnit : int {
    kUnitMillimetre = 0,
    kUnitMetre = 1,
    kUnitCentimetre = 2,
    kUnitKilometre = 3,
    kUnitFoot = 4,
    kUnitInch = 5,
    kUnitFeetInches64ths = 6,
    kUnitFeetInches16ths = 7,
    kUnitFeetInchesDecimal = 8,
};

enum VUXPrintOrientation : int {
    kOrientationPortrait = 0,
    kOrientationLandscape = 1,
    kOrientationAutomatic = 2,  ///< The default printer's, or else the drawing's.
};

class VUXPrintForm;
using VUXListValVUXPrintForm = VUXListVal<VUXPrintForm>;

/// A paper format: one of the standard forms, or a "USER" form of any size.
///
/// Sizes are kept in millimetres. Wherever a length comes with a unit, every unit but the millimetre means inches.
class VUXPRT_API VUXPrintForm : public VUXBaseUnknown {
    VUXDeclareClass;

    static constexpr const char* kUserName = "USER";
    static constexpr int kUserCode = 256;           ///< The device-mode paper size of a free format.
    static constexpr float kRollLength = 15000.0f;  ///< Millimetres; a side of exactly this length marks a roll.

    /// "A4 ISO", portrait.
    VUXPrintForm();
    /// The size is in millimetres whatever iUnit is. Size, unit and orientation survive only when iName is not a
    /// standard one.
    VUXPrintForm(const char* iName, float iWidth, float iHeight, VUXPrintUnit iUnit = kUnitMillimetre,
                 VUXPrintOrientation iOrientation = kOrientationPortrait);

    /// A standard name ("_" may stand for a blank) brings that form's size, unit and code, in portrait. Any other makes
    /// this a "USER" form of the size it had.
    void SetName(const VUXString& iName);
    const VUXString& GetName() const { return _name; }
    /// Gives a "USER" form its display name; other forms ignore it.
    void SetUnicodeName(const VUXUnicodeString& iName);
    /// The name to show to the user.
    const VUXUnicodeString& GetUnicodeName() const;
    /// The size in the user's length unit, such as "210 x 297mm".
    VUXUnicodeString GetUnicodeDescription() const;

    /// The paper size of a Windows device mode.
    int GetCode() const { return _code; }
    void SetCode(int iCode) { _code = iCode; }
    VUXPrintUnit GetUnit() const { return _unit; }
    void SetUnit(VUXPrintUnit iUnit) { _unit = iUnit; }
    VUXPrintOrientation GetOrientation() const { return _orientation; }
    void SetOrientation(VUXPrintOrientation iOrientation) { _orientation = iOrientation; }

    float GetWidth(VUXPrintUnit iUnit = kUnitMillimetre) const { return ConvertFromMM(_width, iUnit); }
    float GetHeight(VUXPrintUnit iUnit = kUnitMillimetre) const { return ConvertFromMM(_height, iUnit); }
    void GetSize(float& oWidth, float& oHeight, VUXPrintUnit iUnit = kUnitMillimetre) const;
    void SetWidth(float iWidth, VUXPrintUnit iUnit = kUnitMillimetre) { _width = ConvertToMM(iWidth, iUnit); }
    void SetHeight(float iHeight, VUXPrintUnit iUnit = kUnitMillimetre) { _height = ConvertToMM(iHeight, iUnit); }
    void SetSize(float iWidth, float iHeight, VUXPrintUnit iUnit = kUnitMillimetre);

    int IsARoll() const;
    int IsAnEnvelope() const;

    /// Forms of one size differ when only one of them prefers millimetres.
    bool operator==(const VUXPrintForm& iOther) const;

    static float ConvertToMM(float iValue, VUXPrintUnit iUnit);
    static float ConvertFromMM(float iValue, VUXPrintUnit iUnit);

    /// The name of the default form.
    static const VUXString& GetDefaultForm();
    static const VUXListValVUXPrintForm& GetStandardForms();
    static int GetStandardCount();
    /// The index counts from 0; one outside the table gives "USER".
    static VUXString GetStandardName(int iIndex);
    static int GetStandardCode(int iIndex);
    /// Turns a "USER" form into the first form of iForms that is within a millimetre of it, keeping its orientation.
    static void GetSimilarFormat(VUXPrintForm& ioForm, const VUXListValVUXPrintForm& iForms);

    /// Writes a length by format index: 0 m, 1 mm, 2 cm, 3 km, 4 in, 5 ft (two decimals, no unit text), then feet and
    /// inches with 6 sixty-fourths, 7 sixteenths, 8 thousandths. Any other index gives an empty text.
    static VUXUnicodeString FormatLength(double iMetres, int iFormat);

private:
    friend class VUXPrintParametersStorage;

    VUXString _name;
    VUXUnicodeString _displayName;
    float _width = 0;
    float _height = 0;
    VUXPrintUnit _unit = kUnitMillimetre;
    int _tableIndex = 0;
    int _code = kUserCode;
    VUXPrintOrientation _orientation = kOrientationPortrait;
};
