// The support reinforcement input pages: the commit codes of the number edits, the overhang by
// support kind, the load-duration list under a new design code, the user's k_c,90, the screw choice
// and the spacing list by support kind and arrangement.
#include "app/widgets/image_combo_box.h"
#include "calculation/catalogue.h"
#include "core/objectstore/universal_object.h"
#include "model/catalogue/screw.h"
#include "model/positions/control_tags.h"
#include "model/positions/tests/position_json.h"
#include "modules/reinforcement/calc/av_calculation.h"
#include "modules/reinforcement/forms/av_pages.h"
#include "modules/reinforcement/forms/tests/reinforcement_page_fixture.h"
#include "modules/reinforcement/graphics/av_graphic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

namespace modules::reinforcement {
namespace {

namespace av = model::av;
using AVCodes = testing::ReinforcementCodes;
template <class TPage>
using AVPageTest = testing::ReinforcementPageTest<TPage, model::TAVPosition, TAVGraphic,
                                                  &model::TSkarvelPositionList::NewAVPosition>;

using AVBauteilePage = AVPageTest<TfrmAVBauteile>;
using AVBelastungPage = AVPageTest<TfrmAVBelastung>;
using AVSchraubenPage = AVPageTest<TfrmAVSchrauben>;

TEST_F(AVBauteilePage, CommitQueuesTheTagRecalculationZoomAndClearHighlight)
{
    // The stored value typed again: only the highlight is cleared (Return moves the focus on, and
    // entering the next edit queues its tag).
    type(av::tagTraegerHoehe, "240");
    EXPECT_EQ(firstCodes(1), (AVCodes{21}));
    EXPECT_EQ(position->Traeger().FHoehe, 240);
    // A new height: the tag (marked changed), 9, 16 and 21; whole millimetres, truncated.
    type(av::tagTraegerHoehe, "300.7");
    EXPECT_EQ(firstCodes(5), (AVCodes{101, 9, 16, 21, 102}));
    EXPECT_EQ(position->Traeger().FHoehe, 300);
}

TEST_F(AVBauteilePage, TheOverhangShowsForAnEndSupportOnly)
{
    ASSERT_EQ(position->Auflager().FAuflager, engineering::aufEnd);
    QWidget* overhang = page->Editor(av::tagAuflagerUeberstand)->parentWidget();
    EXPECT_FALSE(overhang->isHidden());
    QComboBox* kind = page->Combo(av::tagAuflager);
    kind->setCurrentIndex(kind->findData(int(engineering::aufZwischen)));
    EXPECT_EQ(position->Auflager().FAuflager, engineering::aufZwischen);
    EXPECT_EQ(codes, (AVCodes{301, 9, 16}));
    EXPECT_TRUE(overhang->isHidden());
    kind->setCurrentIndex(kind->findData(int(engineering::aufEnd)));
    EXPECT_FALSE(overhang->isHidden());
    EXPECT_EQ(page->Editor(av::tagAuflagerUeberstand)->Value(), 50);
}

TEST_F(AVBelastungPage, LeavingTheGermanAnnexTurnsShortOrVeryShortIntoVeryShort)
{
    position->Belastung().FKLED = engineering::KurzSehrKurz;
    page->InitEditors();
    EXPECT_EQ(page->Combo(av::tagKLED)->count(), 6);
    model::dmSkarvel->Project()->ProgramOptions().SetDesign(engineering::tcdEC_FR);
    codes.clear();
    page->NotifyChange(model::ccDesignChanged);
    EXPECT_EQ(position->Belastung().FKLED, engineering::SehrKurz);
    EXPECT_EQ(page->Combo(av::tagKLED)->count(), 5);
    EXPECT_EQ(page->Combo(av::tagKLED)->currentData().toInt(), int(engineering::SehrKurz));
    EXPECT_EQ(codes, (AVCodes{9}));
}

TEST_F(AVBelastungPage, TheUsersKc90IsEnabledByItsBoxAndFollowsTheCalculationOtherwise)
{
    app::TNumberEdit* edit = page->Editor(av::tagBeiwertKc90);
    // Before the first calculation the record holds 0: it is shown, and binding leaves the record
    // alone although the edit's range starts at 1.00.
    EXPECT_EQ(position->Belastung().FBeiwertKc90, 0);
    EXPECT_EQ(edit->Value(), 0);
    EXPECT_FALSE(edit->isEnabled());

    // The calculation with the defaults: l_1 = 0 is less than 2 h, so k_c,90 = 1.0 (EN 1995-1-1,
    // 6.1.5); code 9 shows it.
    TAVCalculation calculation(calculation::Catalogue::of(*model::dmSkarvel), *position,
                               engineering::tcdEC_DE);
    calculation.Calc();
    page->NotifyChange(model::ccRecalculate);
    EXPECT_EQ(edit->Value(), 1.0);

    codes.clear();
    page->BeiwertKc90Box()->click();
    EXPECT_TRUE(position->Belastung().FUserBeiwertKc90);
    EXPECT_EQ(codes, (AVCodes{350, 9}));
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(edit->Value(), 1.0);
    type(av::tagBeiwertKc90, "1.5");
    EXPECT_EQ(position->Belastung().FBeiwertKc90, 1.5);
    calculation.Calc();
    EXPECT_EQ(position->Belastung().FBeiwertKc90, 1.5);

    // Unticked: the next calculation writes its own value again.
    page->BeiwertKc90Box()->click();
    EXPECT_FALSE(edit->isEnabled());
    calculation.Calc();
    page->NotifyChange(model::ccRecalculate);
    EXPECT_EQ(position->Belastung().FBeiwertKc90, 1.0);
    EXPECT_EQ(edit->Value(), 1.0);
    position->ClearResults();
}

TEST_F(AVSchraubenPage, AnotherScrewTypeClearsTheFixedLength)
{
    position->Schrauben().FIsUserTyp = true;
    position->Schrauben().FIsUserLaenge = true;
    page->InitEditors();
    page->UpdateVisibilities();
    auto* typ = static_cast<app::TImageComboBox*>(page->Input(av::tagTyp));
    ASSERT_GE(typ->count(), 2);
    EXPECT_TRUE(page->Input(av::tagLaenge)->isEnabled());
    codes.clear();
    typ->setCurrentIndex(typ->currentIndex() == 1 ? 0 : 1);
    EXPECT_EQ(position->Schrauben().FTyp, typ->Value(typ->currentIndex()).toString());
    EXPECT_FALSE(position->Schrauben().FIsUserLaenge);
    EXPECT_FALSE(qobject_cast<QCheckBox*>(page->Input(av::tagIsUserLaenge))->isChecked());
    EXPECT_FALSE(page->Input(av::tagLaenge)->isEnabled());
    EXPECT_EQ(codes, (AVCodes{502, 10}));
}

TEST_F(AVSchraubenPage, SpacingRowsBySupportKindAndArrangement)
{
    model::av::TAVResult& result = newCurrentResult();
    result.Abstand_a_A = 25;
    result.Abstand_a_E0 = 75;
    result.Abstand_a_S0 = 35;
    result.Abstand_a_E90 = 70;
    result.Abstand_a_S90 = 40;
    const auto titles = [this] {
        QStringList list;
        for (int i = 0; i < page->Abstaende()->count(); i += 2)
            list << page->Abstaende()->item(i)->text() + QLatin1Char('=') +
                        page->Abstaende()->item(i + 1)->text();
        return list;
    };
    const auto text = [](std::int32_t aId, const char* aValue) {
        return model::GetLanguageText(aId) + QLatin1Char('=') + QLatin1String(aValue);
    };
    // End support, three rows of one screw: the end distance, the row spacing and the edge distance
    // across; one screw across omits the spacing across.
    result.AnzahlSchrauben_0 = 3;
    result.AnzahlSchrauben_90 = 1;
    page->NotifyChange(model::ccShowResult);
    EXPECT_EQ(titles(),
              (QStringList{text(20000176, "75 mm "), text(20000178, "35 mm "), text(20000179, "70 mm ")}));
    // Intermediate support, one row of two: the distance from the support edge, no row spacing, the
    // spacing across.
    position->Auflager().FAuflager = engineering::aufZwischen;
    result.AnzahlSchrauben_0 = 1;
    result.AnzahlSchrauben_90 = 2;
    page->NotifyChange(model::ccShowResult);
    EXPECT_EQ(titles(),
              (QStringList{text(20000048, "25 mm "), text(20000179, "70 mm "), text(20000177, "40 mm ")}));
    position->ClearResults();
}

// The least distances from the support edges take 0 on the page, and every number field at either
// limit of its page passes the project-file reader unchanged and without a note.
TEST(AVNumberFields, PageLimitsSurviveTheFileReader)
{
    for (const auto& field : AVNumberFields()) {
        if (field.tag == av::tagMinAbstand0 || field.tag == av::tagMinAbstand90) {
            EXPECT_EQ(field.min, 0) << field.tag;
        }
    }
    for (const bool atMax : {false, true}) {
        model::TAVPosition position;
        position.InitDefaultValues();
        for (const auto& field : AVNumberFields())
            *field.field(position) = atMax ? field.max : field.min;
        position.Belastung().FUserBeiwertKc90 = true;
        model::TAVPosition reopened;
        QStringList notes;
        ASSERT_TRUE(model::testing::readJson(reopened, model::testing::written(position), &notes));
        EXPECT_TRUE(notes.isEmpty()) << notes.join(u'\n').toStdString();
        for (const auto& field : AVNumberFields())
            EXPECT_EQ(*field.field(reopened), *field.field(position)) << field.tag;
    }
}

TEST_F(AVBelastungPage, PermanentAndVariableLoadStandUnderTheirHeadings)
{
    testing::ExpectLoadHeadings(*page, av::tagStaendigeLast, av::tagVeraenderlicheLast);
}

} // namespace
} // namespace modules::reinforcement
