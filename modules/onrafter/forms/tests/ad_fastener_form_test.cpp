// The fastener page on real widgets with the project's change queue recorded: the fix boxes and
// what they enable, a new type releasing the length fix before the final choice, the length lists
// and the angle.
#include "app/widgets/image_combo_box.h"
#include "model/catalogue/nail_list.h"
#include "model/catalogue/screw_list.h"
#include "model/positions/control_tags.h"
#include "modules/onrafter/forms/ad_fastener_form.h"
#include "modules/onrafter/forms/tests/ad_page_fixture.h"

#include <QCheckBox>
#include <QLabel>

namespace modules::onrafter::testing {
namespace {

using namespace model::ad;

using ADFastenerPage = PageTest<TfrmADFastener, NoGraphic, model::TADPosition>;
using ADNailFastenerPage = PageTest<TfrmADNailFastener, NoGraphic, model::TADNailPosition>;

// The GUIDs of the screw articles of a type, in catalogue order.
QStringList ScrewArticles(const QString& aType)
{
    QStringList guids;
    for (const model::TScrewArticle* article : *model::dmSkarvel->ScrewArticleList())
        if (article->GUIDScrew() == aType)
            guids << article->GUID();
    return guids;
}

QStringList Entries(const QComboBox& aList)
{
    QStringList guids;
    for (int i = 0; i < aList.count(); ++i)
        guids << aList.itemData(i).toString();
    return guids;
}

TEST_F(ADFastenerPage, TheFixBoxesEnableTheirListsAndANewTypeReleasesTheLengthFixBeforeTheChoice)
{
    model::TADSchrauben& s = position->Schrauben();
    app::TImageComboBox& types = *page->TypeList(tagTypSchub);
    QComboBox& lengths = *page->LengthList(tagLaengeSchub);
    QCheckBox& typeFix = *page->CheckBox(tagIsUserTypSchub);
    QCheckBox& lengthFix = *page->CheckBox(tagIsUserLaengeSchub);
    EXPECT_FALSE(types.isEnabled());
    EXPECT_FALSE(lengthFix.isEnabled());
    EXPECT_FALSE(lengths.isEnabled());
    ASSERT_GE(types.count(), 2);
    for (int i = 0; i < types.count(); ++i) {
        const model::TScrew* screw = model::dmSkarvel->ScrewList()->GetScrew(types.Value(i).toString());
        ASSERT_NE(screw, nullptr);
        EXPECT_TRUE(screw->SuitableIS());
    }

    codes.clear();
    typeFix.setChecked(true);
    EXPECT_EQ(codes, (Codes{tagIsUserTypSchub, 10, 11}));
    EXPECT_TRUE(s.FIsUserTypSchub);
    EXPECT_TRUE(types.isEnabled());
    EXPECT_TRUE(lengthFix.isEnabled());
    EXPECT_FALSE(lengths.isEnabled());

    // A type and a length of it fixed.
    const QString first = types.Value(0).toString();
    types.setCurrentIndex(0);
    EXPECT_EQ(s.FTypSchub, first);
    lengthFix.setChecked(true);
    EXPECT_TRUE(lengths.isEnabled());
    EXPECT_EQ(Entries(lengths), ScrewArticles(first));
    codes.clear();
    lengths.setCurrentIndex(1);
    EXPECT_EQ(codes, (Codes{tagLaengeSchub, 10, 11}));
    EXPECT_EQ(s.FLaengeSchub, ScrewArticles(first)[1]);

    // Another type: the length fix is released when its tag is handled, before 10 runs the choice.
    bool fixedAtChoice = true;
    onCode = [&](std::int32_t aCode) {
        if (aCode == model::ccChooseResult)
            fixedAtChoice = s.FIsUserLaengeSchub;
    };
    const QString second = types.Value(1).toString();
    codes.clear();
    types.setCurrentIndex(1);
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(Codes(codes.begin(), codes.begin() + 3), (Codes{tagTypSchub, 10, 11}));
    EXPECT_FALSE(fixedAtChoice);
    EXPECT_EQ(s.FTypSchub, second);
    EXPECT_FALSE(lengthFix.isChecked());
    EXPECT_FALSE(lengths.isEnabled());
    // At 11 the list holds the new type's lengths.
    EXPECT_EQ(Entries(lengths), ScrewArticles(second));
    onCode = nullptr;

    // The type fix released: lists and length box disabled, the other row untouched.
    codes.clear();
    typeFix.setChecked(false);
    EXPECT_EQ(codes, (Codes{tagIsUserTypSchub, 10, 11}));
    EXPECT_FALSE(types.isEnabled());
    EXPECT_FALSE(lengthFix.isEnabled());
    EXPECT_FALSE(lengths.isEnabled());
    EXPECT_FALSE(page->TypeList(tagTypSog)->isEnabled());

    // The same state again queues nothing; so does the page setting its controls.
    codes.clear();
    page->CheckBox(tagUseSame)->setChecked(s.FUseSameScrew);
    page->InitEditors();
    page->NotifyChange(model::ccShowResult);
    EXPECT_TRUE(codes.empty());
}

TEST_F(ADFastenerPage, AStoredLengthTheTypeDoesNotHaveBecomesItsFirstAndIsMarkedChanged)
{
    model::TSkarvelProject& project = *model::dmSkarvel->Project();
    model::TADSchrauben& s = position->Schrauben();
    const QString type = page->TypeList(tagTypSog)->Value(0).toString();
    s.FIsUserTypSog = true;
    s.FTypSog = type;
    s.FIsUserLaengeSog = true;
    s.FLaengeSog = QStringLiteral("{00000000-0000-0000-0000-00000000000A}");
    project.SetChanged(false);
    page->InitEditors();
    EXPECT_EQ(s.FLaengeSog, ScrewArticles(type)[0]);
    EXPECT_EQ(page->LengthList(tagLaengeSog)->currentIndex(), 0);
    EXPECT_TRUE(project.Changed());

    // A known length is kept and not marked.
    s.FLaengeSog = ScrewArticles(type)[2];
    project.SetChanged(false);
    page->InitEditors();
    EXPECT_EQ(page->LengthList(tagLaengeSog)->currentIndex(), 2);
    EXPECT_FALSE(project.Changed());
}

TEST_F(ADFastenerPage, TheAngleClampsToItsLimitsAndAStoredAngleBeyondThemStaysUntilEdited)
{
    app::TNumberEdit& angle = *page->edEinschraubwinkelSchubSchrauben();
    EXPECT_EQ(angle.Value(), 45);
    struct Row
    {
        const char* typed;
        double stored;
    };
    for (const Row& row : {Row{"25", 30}, Row{"65", 60}}) {
        typeInto(&angle, row.typed);
        EXPECT_EQ(position->Schrauben().FEinschraubwinkelSchub, row.stored) << row.typed;
        // Recalculated and zoomed; no highlight to clear on this page.
        EXPECT_EQ(codes, (Codes{tagWinkelSchub, 9, 10, 11, 16})) << row.typed;
    }
    EXPECT_EQ(page->liEinschraubwinkelSogSchraubenRight()->text(), QStringLiteral("90 °"));

    // 75° from a project file: shown, and kept when the editor is only entered and left.
    position->Schrauben().FEinschraubwinkelSchub = 75;
    page->Init();
    EXPECT_EQ(angle.Value(), 75);
    FocusWidget(&angle);
    codes.clear();
    angle.clearFocus();
    EXPECT_EQ(position->Schrauben().FEinschraubwinkelSchub, 75);
    EXPECT_EQ(angle.Value(), 75);
    EXPECT_TRUE(codes.empty());
}

TEST_F(ADNailFastenerPage, TheNailPageKeepsItsAngleAndListsNoArticleOnRequest)
{
    model::TADNails& n = position->Nails();
    EXPECT_FALSE(page->liEinschraubwinkelSchubSchrauben()->isEnabled());
    EXPECT_EQ(page->edEinschraubwinkelSchubSchrauben()->Value(), 70);
    EXPECT_TRUE(page->CheckBox(tagUseSame)->isChecked());

    app::TImageComboBox& types = *page->TypeList(tagTypSchub);
    model::TNail* unsuitable = nullptr;
    for (model::TNail* nail : *model::dmSkarvel->NailList()) {
        EXPECT_EQ(types.IndexOfValue(nail->GUID()) >= 0, nail->SuitableADNail())
            << nail->Name().toStdString();
        if (!nail->SuitableADNail())
            unsuitable = nail;
    }
    ASSERT_GE(types.count(), 1);
    ASSERT_NE(unsuitable, nullptr);
    const QString first = types.Value(0).toString();
    // A second suitable type, for the suction row.
    unsuitable->SetSuitableADNail(true);
    const QString second = unsuitable->GUID();
    // One article of the first type, and every article of the second, on request only.
    QStringList firstArticles;
    model::TNailArticle* onRequest = nullptr;
    for (model::TNailArticle* article : *model::dmSkarvel->NailArticleList()) {
        if (article->GUIDNail() == first) {
            if (onRequest == nullptr)
                onRequest = article;
            else
                firstArticles << article->GUID();
        }
        if (article->GUIDNail() == second)
            article->SetOnRequest(true);
    }
    ASSERT_NE(onRequest, nullptr);
    onRequest->SetOnRequest(true);

    n.FIsUserTypSchub = true;
    n.FTypSchub = first;
    n.FIsUserTypSog = true;
    n.FTypSog = second;
    page->InitEditors();
    EXPECT_EQ(Entries(*page->LengthList(tagLaengeSchub)), firstArticles);
    EXPECT_EQ(page->LengthList(tagLaengeSog)->count(), 0);
    EXPECT_TRUE(n.FLaengeSog.isEmpty());
}

} // namespace
} // namespace modules::onrafter::testing
