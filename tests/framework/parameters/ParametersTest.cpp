/*
 * Checks print parameters and paper forms: their defaults and limits, copying, the banner text,
 * storage in settings and the writing of lengths. Site choices reach the code through setting
 * repositories, the environment, message catalogs and a translator in the dictionary, so a test
 * sets these up before it asks for the value that depends on them. The translator keeps its
 * message in a static member, so the latest Install decides for all of them.
 */
#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>

#include "framework/interfaces/VUXITranslationService.h"
#include "framework/parameters/VUXPrintParameters.h"
#include "host/kernel/VUXDictionary.h"
#include "host/kernel/settings/VUXSettingRepository.h"
#include "tests/support/Sandbox.h"

namespace {

// Adopts the reference that GetRepository hands out and drops it at the end of the calling
// statement. Settings written through one call are still found by the next.
VUXRef<VUXSettingRepository> Repository(const char* iName) {
    return VUXAdopt(VUXSettingRepository::GetRepository(iName));
}

class Translator : public VUXITranslationService {
public:
    // The dictionary creates the translator through a function that gets no message, so the
    // message has to wait in a static member. Only the pointer is kept, so the text must live as
    // long as a translator may be asked; the tests pass literals.
    static void Install(const char* iConfidentialityMessage) {
        _message = iConfidentialityMessage;
        // The cast to VUXBaseUnknown comes before the loss of type in void*, since the pointer can
        // only be turned back correctly from the type it had then.
        VUXFillDictionary::Register("VUXPrintBannerTranslatorMgr", "Site",
                                    [](void*) -> void* { return static_cast<VUXBaseUnknown*>(new Translator); });
    }
    VUXMetaClass* GetMetaObject() const override { return MetaObject(); }
    HRESULT TranslateText(VUXUnicodeString& ioText) override {
        ioText.ReplaceAll("$DATE", "today");
        return S_OK;
    }
    // Answers S_OK for other variables too, with an empty text.
    HRESULT GetVariableText(const VUXUnicodeString& iName, VUXUnicodeString& oText) override {
        oText = iName == "$ConfidentialityMessage" ? _message : "";
        return S_OK;
    }

private:
    static inline const char* _message = "";
};

TEST(Parameters, StartWithTheirDefaultsAndClampWhatTheyAreGiven) {
    VUXPrintParameters parameters;
    EXPECT_EQ(parameters.GetCurrentForm().GetName(), "A4 ISO");
    EXPECT_EQ(parameters.GetBanner(), "Printed by $USER on $DATE $TIME");
    EXPECT_EQ(parameters.GetVisuParameters()->GetImageNumList(), VUXRawCollint{-2});
    EXPECT_EQ(parameters.GetVisuParameters()->GetMulticolorCapping(), -1);

    // Quality is held between 0 and 100, so -5 becomes 0 and 250 becomes 100.
    for (const auto& [given, kept] : {std::pair{-5, 0}, {250, 100}, {40, 40}}) {
        parameters.SetQuality(given);
        EXPECT_EQ(parameters.GetQuality(), kept);
    }
    // A gamma that is not positive falls back to the neutral 1 and not to a smallest allowed
    // value.
    for (const auto& [given, kept] : {std::pair{2.f, 2.f}, {0, 1}, {-1, 1}}) {
        parameters.SetGamma(given);
        EXPECT_EQ(parameters.GetGamma(), kept);
    }
    // Only the sign of the value is kept: 5 becomes 1 and -3 becomes -1.
    for (const auto& [given, kept] : {std::pair{5, 1}, {0, 0}, {-3, -1}}) {
        parameters.GetVisuParameters()->SetMulticolorCapping(given);
        EXPECT_EQ(parameters.GetVisuParameters()->GetMulticolorCapping(), kept);
    }
}

TEST(Parameters, CopiesHaveVisualisationParametersOfTheirOwn) {
    VUXPrintParameters source;
    source.GetVisuParameters()->SetZoomText(0);
    VUXPrintParameters copy = source;
    copy.GetVisuParameters()->SetPrintRenderMode(kRenderModeShading);
    EXPECT_EQ(copy.GetVisuParameters()->GetZoomText(), 0);
    EXPECT_EQ(source.GetVisuParameters()->GetPrintRenderMode(), kRenderModeDefault);

    // Remembers the address to show that assignment fills the object already there, which keeps
    // pointers held elsewhere valid.
    const VUXPrintVisuParameters* own = copy.GetVisuParameters();
    copy = source;
    // Assigning the parameters to themselves, or handing back the object they already hold, must
    // neither free nor replace it.
    copy = std::as_const(copy);
    copy.SetVisuParameters(copy.GetVisuParameters());
    EXPECT_EQ(copy.GetVisuParameters(), own);
    EXPECT_EQ(own->GetPrintRenderMode(), kRenderModeDefault);

    // Null is a legal state that a copy takes over, even when the target had an object before.
    source.SetVisuParameters(nullptr);
    copy = source;
    EXPECT_EQ(copy.GetVisuParameters(), nullptr);
    copy.SetVisuParameters(new VUXPrintVisuParameters);
    // A count of 1 shows that the parameters took over the reference of the new object and added
    // none.
    EXPECT_EQ(copy.GetVisuParameters()->GetReferenceCount(), 1u);
}

TEST(Parameters, ExpandTheBannerOnceOver) {
    // The user name contains a variable itself. It must come out unchanged, so inserted text is
    // not searched again.
    setenv("LOGNAME", "a$USERb", 1);
    VUXPrintParameters parameters;
    parameters.SetBanner("$USER $USER $SCALE% $DATE $PAGE");
    parameters.SetScale(0.7f);  // 69.99... in double precision.
    // The scale is rounded to 70 and not cut to 69. $DATE stays until a translator is installed,
    // and $PAGE stays in either case.
    EXPECT_EQ(parameters.GetExpandedBanner(), "a$USERb a$USERb 70% $DATE $PAGE");
    Translator::Install("");
    EXPECT_EQ(parameters.GetExpandedBanner(), "a$USERb a$USERb 70% today $PAGE");
}

TEST(Parameters, AConfidentialityMessageTakesTheBannerOver) {
    Translator::Install("Secret $DATE");
    VUXPrintParameters parameters;
    EXPECT_EQ(parameters.GetBannerPosition(), kBannerNone);
    parameters.SetBannerPosition(kBannerRight);
    // A banner that is switched on moves to the top, whichever position was asked for; one that is
    // switched off stays off.
    EXPECT_EQ(parameters.GetBannerPosition(), kBannerTop);
    EXPECT_EQ(parameters.GetBanner(), "Secret $DATE");
    // The translator would turn $DATE into "today", so this shows that the message is exempt from
    // expansion.
    EXPECT_EQ(parameters.GetExpandedBanner(), "Secret $DATE");
    unsigned char isGiven = 0;
    float height = 0;
    parameters.GetBannerSize(isGiven, height);
    EXPECT_EQ(isGiven, 1);
    EXPECT_EQ(height, 10);
}

TEST(Parameters, TheSeparatorDecidesWhetherADescriptionIsAPath) {
    // With a slash or a backslash as separator the description is one name: $NAME takes all of it
    // and $PATH stays unexpanded. With "-" it is split at its last slash into "/plans" and
    // "hull.cgm".
    const std::pair<VUXUnicodeString, const char*> cases[] = {{"", "/plans|hull.cgm"},
                                                              {"/", "$PATH|/plans/hull.cgm"},
                                                              {"\\", "$PATH|/plans/hull.cgm"},
                                                              {"-", "/plans|hull.cgm"}};
    for (const auto& [separator, expected] : cases) {
        Repository("PLMAttrMarket")->WriteSetting("Separator", &separator);
        VUXPrintParameters parameters;
        parameters.SetBanner("$PATH|$NAME");
        parameters.SetBannerImageDescription("/plans/hull.cgm");
        EXPECT_EQ(parameters.GetBanner(), expected);
    }
}

TEST(Parameters, AreReadBackByTheNextProcess) {
    // The odd sizes, the inch unit and the non-ASCII name would reveal any loss on the way through
    // the file.
    VUXPrintForm form("USER", 123.4f, 567.8f, kUnitInch, kOrientationLandscape);
    form.SetUnicodeName("Größe 1");
    form.SetCode(300);
    // Saving happens in another process, so the values read below can only come from what was
    // stored and not from memory shared with the writer.
    vuxtest::InChildProcess([&] {
        VUXPrintParameters saved;
        saved.SetCurrentForm(form);
        saved.SetScale(0.1f);
        saved.SetRotation(kRotationAutomatic);
        saved.SetLTOCheck(1);
        saved.SetExcludeSheetPattern("Detail*");
        saved.GetVisuParameters()->SetImageNumList({3, 1});
        saved.GetVisuParameters()->SetImageNameList({"a", ""});
        Repository("Print")->WriteSetting("Whole", &saved);
        Repository("Print")->WriteSetting("Visu", saved.GetVisuParameters());
        // Must come after the two settings above, which still need the visualisation parameters.
        saved.SetVisuParameters(nullptr);
        Repository("Print")->WriteSetting("Bare", &saved);
        EXPECT_EQ(Repository("Print")->SaveRepository(), S_OK);
    });

    VUXPrintParameters read;
    // Reading into the same object twice is deliberate: "Bare" has to take its visualisation
    // parameters away, and "Whole" has to bring them back.
    ASSERT_GT(Repository("Print")->ReadSetting("Bare", &read), 0);
    EXPECT_EQ(read.GetVisuParameters(), nullptr);
    ASSERT_GT(Repository("Print")->ReadSetting("Whole", &read), 0);
    EXPECT_EQ(read.GetCurrentForm(), form);
    EXPECT_EQ(read.GetScale(), 0.1f);
    EXPECT_EQ(read.GetRotation(), kRotationAutomatic);
    EXPECT_EQ(read.GetLTOCheck(), 1);
    EXPECT_EQ(read.GetExcludeSheetPattern(), "Detail*");
    EXPECT_EQ(read.GetVisuParameters()->GetImageNumList(), (VUXRawCollint{3, 1}));

    VUXPrintVisuParameters visu;
    // A setting holds one type. Reading whole parameters as visualisation parameters fails with a
    // negative result.
    EXPECT_LT(Repository("Print")->ReadSetting("Whole", &visu), 0);
    ASSERT_GT(Repository("Print")->ReadSetting("Visu", &visu), 0);
    EXPECT_EQ(visu.GetImageNameList(), (VUXListValVUXUnicodeString{"a", ""}));
}

TEST(Form, AStandardNameBringsItsSize) {
    // The name outweighs the size and the orientation passed with it, so the 1 by 2 in landscape
    // is ignored.
    const VUXPrintForm legal("Legal", 1, 2, kUnitMillimetre, kOrientationLandscape);
    EXPECT_EQ(legal.GetCode(), 5);
    EXPECT_FLOAT_EQ(legal.GetWidth(), 215.9f);
    EXPECT_FLOAT_EQ(legal.GetHeight(kUnitMetre), 14);
    EXPECT_EQ(legal.GetOrientation(), kOrientationPortrait);
    EXPECT_EQ(VUXPrintForm("A4_ISO", 0, 0), VUXPrintForm());

    VUXPrintForm form = legal;
    form.SetUnicodeName("ignored");
    // An unknown name makes the form a USER form with code 256. It replaces the display name just
    // set but leaves the size of Legal as it was.
    form.SetName("Napkin");
    EXPECT_EQ(form.GetUnicodeName(), "USER");
    EXPECT_EQ(form.GetCode(), 256);
    EXPECT_FLOAT_EQ(form.GetHeight(), 355.6f);

    EXPECT_EQ(VUXPrintForm::GetStandardForms().Size(), 21);
    EXPECT_TRUE(VUXPrintForm::GetStandardForms()[6].IsARoll());
    EXPECT_EQ(VUXPrintForm::GetStandardName(20), "C5");
    // An index outside the 21 standard forms gives the USER name or its code instead of failing.
    EXPECT_EQ(VUXPrintForm::GetStandardName(-1), "USER");
    EXPECT_EQ(VUXPrintForm::GetStandardCode(25), 256);
    EXPECT_NE(VUXPrintForm("USER", 10, 10, kUnitInch), VUXPrintForm("USER", 10, 10, kUnitMillimetre));
}

TEST(Form, TheSiteChoosesTheHeightOfSizeJ) {
    // Of these values only 60 is accepted: 60 inches of 25.4 make 1524. The others leave the
    // height at 48 inches, which is 1219.2.
    for (const auto& [value, height] : {std::pair{"60", 1524.f}, {"50", 1219.2f}, {"177", 1219.2f}, {"x", 1219.2f}}) {
        setenv("JSIZE_HEIGHT", value, 1);
        EXPECT_FLOAT_EQ(VUXPrintForm("J U.S.Standard", 0, 0).GetHeight(), height) << value;
        // The spelling with an underscore does not follow the variable.
        EXPECT_FLOAT_EQ(VUXPrintForm("J_U.S.Standard", 0, 0).GetHeight(), 1219.2f);
    }
}

TEST(Form, FindsASimilarOneWithinAMillimetre) {
    // 211 by 296.5 is off by 1 and 0.5 and still counts as A4, while 212 is off by 2 and does not.
    // The sides are not swapped to find a match, so 297 by 210 stays USER.
    const struct {
        float width, height;
        const char* name;
    } cases[] = {{211, 296.5, "A4 ISO"}, {212, 297, "USER"}, {297, 210, "USER"}, {216, 279, "A ANSI"}};
    for (const auto& [width, height, name] : cases) {
        VUXPrintForm form("USER", width, height, kUnitMillimetre, kOrientationLandscape);
        VUXPrintForm::GetSimilarFormat(form, VUXPrintForm::GetStandardForms());
        EXPECT_EQ(form.GetName(), name);
        EXPECT_EQ(form.GetOrientation(), kOrientationLandscape);
    }

    VUXPrintForm envelope("USER", 110, 220);
    envelope.SetUnicodeName("Envelope DL");
    envelope.SetCode(27);
    VUXPrintForm form("USER", 110.5, 220);
    // Searches the list it is given. The match lends its names and its code, but the form keeps
    // its own width of 110.5.
    VUXPrintForm::GetSimilarFormat(form, {VUXPrintForm(), envelope});
    EXPECT_EQ(form.GetUnicodeName(), "Envelope DL");
    EXPECT_TRUE(form.IsAnEnvelope());
    EXPECT_EQ(form.GetWidth(), 110.5);
}

TEST(Form, WritesLengths) {
    constexpr double kInch = 0.0254;
    // 0.21 m is 8.268 inches, which gives 17/64 in format 6 and the coarser 1/4, from 4/16, in
    // format 7. Rounding can empty the inches, so 24.01 inches become 2', but 11.99 inches become
    // 12" and not a foot. Decimals lose their trailing zeros, so 0.297 m is written as 0.3. An
    // unknown format gives no text.
    const struct {
        double metres;
        int format;
        const char* text;
    } cases[] = {
        {0.297, 0, "0.3"},
        {0.297, 1, "297"},
        {0.297, 2, "29.7"},
        {15, 3, "0.02"},
        {0.297, 4, "11.69"},
        {0.297, 5, "0.97"},
        {-0.4572, 6, "-1' 6\""},
        {0.21, 6, "8\" 17/64"},
        {0.21, 7, "8\" 1/4"},
        {24.01 * kInch, 7, "2'"},
        {12.5 * kInch, 7, "1' 0\" 1/2"},
        {11.99 * kInch, 7, "12\""},
        {13.5004 * kInch, 8, "1' 1.5\""},
        {0.0054 * kInch, 8, "0.005\""},
        {3.0004 * kInch, 8, "3\""},
        {1, 9, ""},
    };
    for (const auto& [metres, format, text] : cases) EXPECT_EQ(VUXPrintForm::FormatLength(metres, format), text);
}

TEST(Form, IsDescribedInTheUsersUnit) {
    EXPECT_EQ(VUXPrintForm().GetUnicodeDescription(), "210 x 297mm");
    // A roll is described by its width alone.
    EXPECT_EQ(VUXPrintForm("A0 ROLL", 0, 0).GetUnicodeDescription(), "1189mm");
    // The setting is one higher than the matching format of FormatLength: 5 writes decimal inches
    // as format 4 does, and 8 writes sixteenths as format 7 does.
    for (const auto& [setting, text] : {std::pair{5, "8.27 x 11.69in"}, {8, "8\" 1/4 x 11\" 11/16"}}) {
        Repository("cke")->WriteSetting("LENGTH", &setting);
        EXPECT_EQ(VUXPrintForm().GetUnicodeDescription(), text);
    }
}

TEST(Form, TakesItsTextsFromTheCatalogs) {
    // The key is the spelling of the name with an underscore. %1 receives the width and %2 the
    // height.
    vuxtest::WriteFile("VUXPrintForm.messages", "A4_ISO = DIN A4\nForm.mm = %1 mal %2\n");
    vuxtest::WriteFile("VUXPrintParameters.messages", "Banner = Gedruckt\n");
    setenv("VUXMsgCatalogPath", vuxtest::SandboxDirectory().c_str(), 1);
    EXPECT_EQ(VUXPrintForm().GetUnicodeName(), "DIN A4");
    // A form that the catalog does not list shows its own name.
    EXPECT_EQ(VUXPrintForm("B5", 0, 0).GetUnicodeName(), "B5");
    EXPECT_EQ(VUXPrintForm().GetUnicodeDescription(), "210 mal 297");
    EXPECT_EQ(VUXPrintParameters().GetBanner(), "Gedruckt");
}

}  // namespace
