// The members page inside the real main form: whole millimetres within the bounds a project file is
// read with, the rows by arrangement and material, the drawing's in-place editor and the codes.
#include "cad/document/universal_cad_list.h"
#include "model/positions/control_tags.h"
#include "modules/connection/forms/tests/al_form_fixture.h"

#include <QTemporaryDir>

namespace modules::connection::testing {
namespace {

using namespace model::al;

class ALBauteile : public ALFormTest
{
protected:
    void SetUp() override
    {
        ALFormTest::SetUp();
        page = form->FormBauteile();
        showPage(model::ccShowMembers);
    }

    bool rowShown(int aTag) const { return page->Row(aTag)->isVisibleTo(page); }

    TfrmALBauteile* page = nullptr;
};

// Each case types into one editor and checks both the record and the editor. "120.7" is stored as
// 120, so a fraction is cut off rather than rounded. "0" for the girder height becomes the lower
// bound 1. "3000" for the plate width is held to 2500.
TEST_F(ALBauteile, TypedSizesAreWholeMillimetresWithinTheFileBounds)
{
    const struct
    {
        int tag;
        const char* typed;
        double stored;
        double* field;
    } cases[] = {
        {tagTraegerBreite, "120.7", 120, &position->Traeger().FBreite},
        // A size is at least 1 mm, as the file reader has it; a distance may be 0.
        {tagTraegerHoehe, "0", 1, &position->Traeger().FHoehe},
        {tagSeitenlaschenAbstandLinks, "0", 0, &position->Seitenlaschen().FAbstandLinks},
        {tagSeitenlaschenBreite, "3000", 2500, &position->Seitenlaschen().FBreite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        type(*page, c.tag, QString::fromLatin1(c.typed));
        EXPECT_EQ(*c.field, c.stored);
        EXPECT_EQ(page->Editor(c.tag)->Value(), c.stored);
        ASSERT_GE(codes.size(), 5u);
        // The typed field's tag comes first, then 9, 10, 11 and 16 in exactly this order; 21 may
        // come anywhere after them.
        EXPECT_EQ(Codes(codes.begin(), codes.begin() + 5), (Codes{c.tag, 9, 10, 11, 16}));
        EXPECT_TRUE(contains(21));
    }
}

// Typing the height the girder already has changes nothing. The only codes are 21 and then the tag
// of the next field, which Enter moves to. The project stays unchanged.
TEST_F(ALBauteile, AnUnchangedCommitQueuesOnlyTheClearedHighlight)
{
    type(*page, tagTraegerHoehe, "100");
    // Enter moves on to the next field, which queues its own tag when it is entered.
    EXPECT_EQ(codes, (Codes{21, tagTraegerBreite}));
    EXPECT_FALSE(project().Changed());
}

TEST_F(ALBauteile, TheArrangementAndTheMaterialChooseTheRows)
{
    EXPECT_TRUE(rowShown(tagSeitenlaschenAbstandLinks));
    EXPECT_TRUE(rowShown(tagSeitenlaschenAbstandRechts));
    EXPECT_FALSE(rowShown(tagSeitenlaschenAbstandOben));
    EXPECT_FALSE(rowShown(tagSeitenlaschenAbstandUnten));

    // Switching to two vertical plates turns the left and right distances into above and below.
    // The tag comes first and 9 and 16 follow somewhere.
    choose(*page, tagSeitenlaschenAnordnung, int(model::ans2Vertikal));
    EXPECT_EQ(position->Seitenlaschen().FAnordnung, model::ans2Vertikal);
    ASSERT_GE(codes.size(), 5u);
    EXPECT_EQ(codes[0], tagSeitenlaschenAnordnung);
    EXPECT_TRUE(contains(9));
    EXPECT_TRUE(contains(16));
    EXPECT_TRUE(rowShown(tagSeitenlaschenAbstandOben));
    EXPECT_TRUE(rowShown(tagSeitenlaschenAbstandUnten));
    EXPECT_FALSE(rowShown(tagSeitenlaschenAbstandLinks));
    EXPECT_FALSE(rowShown(tagSeitenlaschenAbstandRechts));
    // The hidden distances keep their values.
    EXPECT_EQ(position->Seitenlaschen().FAbstandLinks, 300);

    // A stored class is found whatever its letter case.
    position->Seitenlaschen().FFestigkeitsklasse = QStringLiteral("c30");
    // InitEditors is needed so the page reads the class set straight on the record. Without it,
    // the combo would still show the class from before.
    page->InitEditors();
    choose(*page, tagSeitenlaschenMaterial, int(engineering::Steel));
    // A material change queues only the tag, 9, 10 and 11, and no 16, unlike the arrangement.
    // Steel plates have no strength class row.
    EXPECT_EQ(codes, (Codes{tagSeitenlaschenMaterial, 9, 10, 11}));
    EXPECT_FALSE(rowShown(tagSeitenlaschenFestigkeitsklasse));
    choose(*page, tagSeitenlaschenMaterial, int(engineering::Timber));
    EXPECT_TRUE(rowShown(tagSeitenlaschenFestigkeitsklasse));
    // The combo shows the list's own spelling "C30", while the record keeps the lower-case "c30"
    // it was given.
    EXPECT_EQ(page->Combo(tagSeitenlaschenFestigkeitsklasse)->currentText(), QStringLiteral("C30"));
    EXPECT_EQ(position->Seitenlaschen().FFestigkeitsklasse, QStringLiteral("c30"));
}

TEST_F(ALBauteile, OnlyTheDimensionsOfThePageOpenTheDrawingsEditor)
{
    // A construction object whose sort order carries a tag stands in for a selected drawing
    // element. Only a plate dimension makes the drawing's number editor appear.
    cad::TUniversalCADObject construction(1, 0, 0, QStringLiteral("dimension"), nullptr);
    app::TNumberEdit& edit = *form->Drawing()->Edit();
    // Strength class, arrangement, material, a load tag and the sort order 0 all leave the editor
    // hidden.
    for (const int sortOrder : {int(tagTraegerFestigkeitsklasse), int(tagSeitenlaschenAnordnung),
                                int(tagSeitenlaschenMaterial), int(tagStaendigeLastX), 0}) {
        construction.SetSortOrder(sortOrder);
        page->CadSelected(&construction);
        EXPECT_FALSE(edit.isVisible()) << sortOrder;
    }
    construction.SetSortOrder(tagSeitenlaschenHoehe);
    page->CadSelected(&construction);
    ASSERT_TRUE(edit.isVisible());
    // The editor opens on the plate height of 80 mm and is bounded by 2500, the same maximum as a
    // typed size.
    EXPECT_EQ(edit.Value(), 80);
    EXPECT_EQ(edit.Maximum().value_or(0), 2500);
    // Escape closes the editor again.
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_FALSE(edit.isVisible());
}

TEST_F(ALBauteile, ADistanceOfZeroIsSavedAndOpensAsZero)
{
    choose(*page, tagSeitenlaschenAnordnung, int(model::ans1Vertikal));
    // The default distance above is 0 already; the one below is typed down to 0.
    type(*page, tagSeitenlaschenAbstandUnten, "0");
    // Typing into another field commits the 0 typed below before the record is checked.
    type(*page, tagTraegerAbstandOben, "0");
    ASSERT_EQ(position->Seitenlaschen().FAbstandUnten, 0);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("al.vyx"));
    // The form goes before saving and loading, so that no form is left working on the position the
    // load replaces.
    form.reset();
    ASSERT_TRUE(project().SaveToFile(file));
    QStringList notes;
    ASSERT_EQ(project().LoadFromFile(file, nullptr, &notes), model::lpSuccess);
    // An empty notes list means the reader found nothing to adjust, so a distance of 0 lies within
    // its bounds.
    EXPECT_TRUE(notes.isEmpty()) << notes.join('\n').toStdString();
    // The load creates the current position anew, so the pointer must be fetched again before any
    // checks.
    position = dynamic_cast<model::TALPosition*>(project().CurrentPosition());
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->Seitenlaschen().FAbstandOben, 0);
    EXPECT_EQ(position->Seitenlaschen().FAbstandUnten, 0);
    EXPECT_EQ(position->Traeger().FAbstandOben, 0);
    // open() builds a fresh main form on the loaded position, so its page must be looked up again.
    open();
    page = form->FormBauteile();
    EXPECT_EQ(page->Editor(tagSeitenlaschenAbstandUnten)->Value(), 0);
}

} // namespace
} // namespace modules::connection::testing
