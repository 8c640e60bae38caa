// The captioned row of the input pages: caption and field side by side while both fit, the caption
// above the field when not; a number field as wide as its number; a list or a check box wider than
// the row wraps its text and takes the height for it, and keeps its place when it fits itself to its
// entries; an open list as wide as its widest entry.
#include "app/tests/text_fit.h"
#include "app/widgets/combo_list_width.h"
#include "app/widgets/field_row_layout.h"
#include "app/widgets/number_edit.h"
#include "app/widgets/wrapped_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace app {
namespace {

// A page of rows at a width, shown and laid out.
class FieldRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page = std::make_unique<QWidget>();
        page->setObjectName(QStringLiteral("pnlPage"));
        rows = new QVBoxLayout(page.get());
        rows->setContentsMargins(10, 10, 10, 10);
    }

    TFieldRowLayout* AddRow(const QString& aCaption, QWidget* aInput, int aLeastWidth = 0)
    {
        auto* row = new QWidget(page.get());
        auto* line = new TFieldRowLayout(row);
        if (!aCaption.isNull())
            line->SetCaption(new QLabel(aCaption));
        if (aInput != nullptr)
            line->AddInput(aInput, aLeastWidth);
        rows->addWidget(row);
        return line;
    }

    void Show(int aWidth)
    {
        rows->addStretch(1);
        page->resize(aWidth, 600);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        QApplication::processEvents();
    }

    QStringList Faults() const { return testing::TextFitFaults(page.get()); }

    std::unique_ptr<QWidget> page;
    QVBoxLayout* rows = nullptr;
};

TEST_F(FieldRows, CaptionBesideItsFieldWhileBothFitAboveItWhenNot)
{
    auto* shortEdit = new TNumberEdit;
    shortEdit->SetFormat(1, QStringLiteral("m/s"), QString());
    shortEdit->SetValue(22);
    auto* longEdit = new TNumberEdit;
    longEdit->SetFormat(1, QStringLiteral("m/s"), QString());
    longEdit->SetValue(22);
    TFieldRowLayout* beside = AddRow(QStringLiteral("Zone"), shortEdit, 90);
    TFieldRowLayout* above =
        AddRow(QStringLiteral("Valeur de référence de la pression dynamique"), longEdit, 90);
    Show(300);
    EXPECT_FALSE(beside->Stacked());
    EXPECT_TRUE(above->Stacked());
    // Beside: one line, the field at the right edge; above: the field below its caption.
    const QLabel* caption = static_cast<QLabel*>(above->Caption());
    EXPECT_GE(longEdit->geometry().top(), caption->geometry().bottom());
    EXPECT_EQ(shortEdit->geometry().right(), longEdit->geometry().right());
    EXPECT_EQ(shortEdit->width(), 90);
    EXPECT_TRUE(Faults().isEmpty()) << Faults().join(QLatin1Char('\n')).toStdString();
}

TEST_F(FieldRows, ANumberFieldWidensForItsNumberNeverCutsIt)
{
    auto* edit = new TNumberEdit;
    edit->SetFormat(2, QStringLiteral("kN/m²"), QString());
    edit->SetValue(0.65);
    AddRow(QStringLiteral("Dacheindeckung"), edit, 90);
    Show(300);
    EXPECT_EQ(edit->width(), 90);
    edit->SetValue(123456.78);
    QApplication::processEvents();
    EXPECT_GT(edit->width(), 90);
    EXPECT_TRUE(Faults().isEmpty()) << Faults().join(QLatin1Char('\n')).toStdString();
}

TEST_F(FieldRows, AListWiderThanItsRowWrapsEveryEntryWithinItsField)
{
    auto* zones = new QComboBox;
    zones->addItems({QStringLiteral("1 Binnenland"),
                     QStringLiteral("2 Küste und Inseln der Ostsee, Anrainer des Bodensees"),
                     QStringLiteral("4 Inseln der Ostsee, Küste der Nord- und Ostsee")});
    auto* wide = new QComboBox;
    wide->addItems({QStringLiteral("1"), QStringLiteral("2")});
    zones->setCurrentIndex(1);
    AddRow(QStringLiteral("Zone"), zones, 90);
    AddRow(QStringLiteral("Zone"), wide, 90);
    Show(260);
    EXPECT_TRUE(zones->property(kWrapsTextProperty).toBool());
    EXPECT_FALSE(wide->property(kWrapsTextProperty).toBool());
    EXPECT_GT(zones->height(), wide->height());
    EXPECT_LE(zones->geometry().right(), 250);
    // As high as the entry chosen needs.
    zones->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(zones->height(), wide->height());
    // Every entry, chosen, shows whole in the closed field; the open list is as wide as its entries.
    WidenComboLists(*qApp);
    EXPECT_TRUE(Faults().isEmpty()) << Faults().join(QLatin1Char('\n')).toStdString();
    // Wide enough again: one line.
    page->resize(800, 600);
    QApplication::processEvents();
    EXPECT_FALSE(zones->property(kWrapsTextProperty).toBool());
    EXPECT_EQ(zones->height(), wide->height());
}

TEST_F(FieldRows, AListThatFitsItselfToItsEntriesNeverLeavesItsPlace)
{
    // A list of a row fits itself to its entries: a moment after they change it resizes itself to its
    // one-line width and only then asks for a new layout. The row holds it at its place meanwhile.
    auto* zones = new QComboBox;
    zones->addItems({QStringLiteral("1 Binnenland"),
                     QStringLiteral("2 Küste und Inseln der Ostsee, Anrainer des Bodensees")});
    zones->setCurrentIndex(1);
    AddRow(QStringLiteral("Zone"), zones, 90);
    Show(260);
    const QRect placed = zones->geometry();
    ASSERT_LE(placed.right(), 250);
    zones->adjustSize(); // what the list does by itself
    EXPECT_EQ(zones->geometry(), placed);
    EXPECT_TRUE(Faults().isEmpty()) << Faults().join(QLatin1Char('\n')).toStdString();
}

TEST_F(FieldRows, ACheckBoxCaptionWiderThanItsRowWrapsAndStillToggles)
{
    auto* row = new QWidget(page.get());
    auto* line = new TFieldRowLayout(row);
    auto* box = new QCheckBox(QStringLiteral("Seleccionar manualmente la longitud del tornillo"));
    line->SetCaption(box);
    rows->addWidget(row);
    Show(220);
    EXPECT_TRUE(box->property(kWrapsTextProperty).toBool());
    EXPECT_GT(box->height(), box->sizeHint().height());
    EXPECT_TRUE(Faults().isEmpty()) << Faults().join(QLatin1Char('\n')).toStdString();
    // A click on the second line toggles it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() - 3));
    EXPECT_TRUE(box->isChecked());
}

} // namespace
} // namespace app
