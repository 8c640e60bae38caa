// Every text of the frame shows whole in every language: the main window with the module chooser,
// the application menu and the frame's dialogs; and the walk that checks it finds a text shown cut,
// a cut number and overlapping widgets where they are.
#include "app/frame/project_info_form.h"
#include "app/frame/skarvel_info_form.h"
#include "app/frame/skarvel_main.h"
#include "app/frame/skarvel_options_form.h"
#include "app/tests/fake_module.h"
#include "app/tests/text_walk.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/field_row_layout.h"
#include "app/widgets/number_edit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace app {
namespace {

using testing::TextFitFaults;

// The walk with a module chooser of cards: fake modules of every kind.
class FrameTextWalk : public testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        for (model::TSkarvelApplication application :
             {model::TSkarvelApplication::AL, model::TSkarvelApplication::ALNail,
              model::TSkarvelApplication::AD, model::TSkarvelApplication::ADNail,
              model::TSkarvelApplication::FD, model::TSkarvelApplication::AK})
            modules.push_back(std::make_unique<testing::FakeModule>(application));
    }
    void TearDown() override
    {
        modules.clear();
        FrameTest::TearDown();
    }

    std::vector<std::unique_ptr<testing::FakeModule>> modules;
};

TEST_F(FrameTextWalk, TheMainWindowAndTheFrameDialogsShowEveryTextWhole)
{
    const QStringList faults = testing::WalkFrame({
        {QStringLiteral("project info"), [](TfrmSkarvelMain& aWindow) { aWindow.actProjectInfo->trigger(); }},
        {QStringLiteral("info"), [](TfrmSkarvelMain& aWindow) { TfrmSkarvelInfo::Execute(&aWindow); }},
        {QStringLiteral("options"), [](TfrmSkarvelMain& aWindow) { TfrmSkarvelOptions::Execute(&aWindow); }},
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// A small window of the widgets a case needs, shown and laid out.
class TextFitCheck : public testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("wndCase"));
        layout = new QVBoxLayout(window.get());
    }

    QStringList faults()
    {
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::processEvents();
        return TextFitFaults(window.get());
    }

    std::unique_ptr<QWidget> window;
    QVBoxLayout* layout = nullptr;
};

TEST_F(TextFitCheck, FindsTextsShownCutAndNotThoseShownWhole)
{
    const QString longText = QStringLiteral("Distancia al borde de los tornillos de succión");
    struct Case
    {
        const char* what;
        std::function<QWidget*()> make;
        bool cut;
    } const cases[] = {
        {"label wider than its room",
         [&] {
             auto* label = new QLabel(longText);
             label->setFixedWidth(80);
             return label;
         },
         true},
        {"label with its room", [&] { return new QLabel(longText); }, false},
        {"number field narrower than its number",
         [] {
             auto* edit = new TNumberEdit;
             edit->SetFormat(1, QStringLiteral("m/s"), QString());
             edit->SetValue(22);
             edit->setFixedWidth(40);
             return edit;
         },
         true},
        {"check box narrower than its text",
         [&] {
             auto* box = new QCheckBox(longText);
             box->setFixedWidth(120);
             return box;
         },
         true},
        {"closed list narrower than an entry it may show",
         [&] {
             auto* list = new QComboBox;
             list->addItems({QStringLiteral("1"), longText});
             list->setFixedWidth(90);
             return list;
         },
         true},
        {"closed list as wide as its entries",
         [&] {
             auto* list = new QComboBox;
             list->addItems({QStringLiteral("1"), longText});
             list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
             return list;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        layout->addWidget(c.make());
        layout->addStretch(1);
        EXPECT_EQ(!faults().isEmpty(), c.cut) << faults().join(QLatin1Char('\n')).toStdString();
        TearDown();
    }
}

TEST_F(TextFitCheck, FindsOverlappingSiblingsAndAWidgetCutByItsParent)
{
    auto* first = new QLabel(QStringLiteral("first"), window.get());
    first->setObjectName(QStringLiteral("lblFirst"));
    auto* second = new QLabel(QStringLiteral("second"), window.get());
    second->setObjectName(QStringLiteral("lblSecond"));
    window->resize(300, 100);
    first->setGeometry(10, 10, 100, 20);
    second->setGeometry(60, 15, 100, 20);
    QStringList found = faults();
    ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(found[0], QStringLiteral("wndCase/lblFirst: overlaps wndCase/lblSecond"));

    second->setGeometry(250, 40, 100, 20);
    found = faults();
    ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(found[0], QStringLiteral("wndCase/lblSecond: cut by wndCase"));
    // A named overlay is left alone.
    second->setGeometry(60, 15, 100, 20);
    EXPECT_TRUE(TextFitFaults(window.get(), {{}, {QStringLiteral("lblSecond")}}).isEmpty());
}

TEST_F(TextFitCheck, AShortenedNameIsNoFaultAShortenedCountIs)
{
    auto* line = new TElidedLabel;
    line->SetParts(QStringLiteral("1966 x "), QStringLiteral("VYX RN (Rillennagel) verzinkt"),
                   QStringLiteral(" / Ø 6.0 x 200 mm"));
    line->setFixedWidth(
        line->fontMetrics().horizontalAdvance(QStringLiteral("1966 x VYX RN … / Ø 6.0 x 200 mm")) + 4);
    layout->addWidget(line);
    EXPECT_TRUE(faults().isEmpty()) << faults().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(line->toolTip(), line->text());
    // Narrower than count and size: the count would go.
    line->setFixedWidth(line->fontMetrics().horizontalAdvance(QStringLiteral("1966 x")));
    EXPECT_FALSE(faults().isEmpty());
}

} // namespace
} // namespace app
