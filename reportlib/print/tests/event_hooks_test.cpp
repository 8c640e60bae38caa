// Event hooks and styles of the print modules: tags of the dispatcher, the entry that runs for the
// event that fired, style actions at the end of initialisation, the out-of-space rule of sub-report
// title bands with the delivered master, and the page text.
#include "reportlib/engine/report.h"
#include "reportlib/engine/report_component.h"
#include "reportlib/engine/report_error.h"
#include "reportlib/engine/sub_report.h"
#include "reportlib/print/event_dispatcher.h"
#include "reportlib/print/module_common.h"
#include "reportlib/print/module_master.h"
#include "reportlib/print/module_registry.h"
#include "reportlib/print/style_list.h"

#include <gtest/gtest.h>

namespace reportlib {
namespace {

// A common module that records which of its methods the dispatcher ran.
class TProbeModule : public TModule_Common
{
public:
    explicit TProbeModule(TModuleRegistry& registry) : TModule_Common(registry) {}

    void First(TReportObject* sender) { Calls.push_back(QStringLiteral("First ") + sender->UserName()); }
    void Second(TReportObject* sender) { Calls.push_back(QStringLiteral("Second ") + sender->UserName()); }
    void Init() { InitModule(); }
    TStyleList& Styles() { return FStyleList; }

    std::vector<QString> Calls;

protected:
    void DoInitModule() override
    {
        // A style action: a template caption set at initialisation survives the clearing of values.
        FStyleList.Add(FindComponent(QStringLiteral("H1_Text")), [](TReportObject* o) {
            static_cast<TTextComponent*>(o)->Text = QStringLiteral("styled");
        });
    }
};

TEventDispatcher::TMethod method(void (TProbeModule::*m)(TReportObject*))
{
    return static_cast<TEventDispatcher::TMethod>(m);
}

class EventHooks : public ::testing::Test
{
protected:
    void SetUp() override { FModule.Init(); }

    TModuleRegistry FRegistry;
    TProbeModule FModule{FRegistry};
    TEventDispatcher& FDispatcher = FRegistry.EventDispatcher();

    TSubReport* clone(const char* name)
    {
        return FModule.CloneSubReport(
            static_cast<TSubReport*>(FModule.FindComponent(QString::fromLatin1(name))));
    }
};

TEST_F(EventHooks, TagsCountOnAfterClear)
{
    TSubReport* sub = clone("SubReport_H1");
    TBand* title = sub->ChildReport()->Band(TBandKind::Title);
    TBand* detail = sub->ChildReport()->Band(TBandKind::Detail);
    FDispatcher.AddEvent(static_cast<TReportObject*>(title), cBeforePrint, &FModule,
                         method(&TProbeModule::First));
    FDispatcher.AddEvent(static_cast<TReportObject*>(detail), cBeforePrint, &FModule,
                         method(&TProbeModule::Second));
    EXPECT_EQ(title->Tag(), 31338);
    EXPECT_EQ(detail->Tag(), 31339);
    EXPECT_TRUE(FDispatcher.HasEvent(title));
    FDispatcher.Clear();
    EXPECT_FALSE(FDispatcher.HasEvent(title));
    FDispatcher.AddEvent(static_cast<TReportObject*>(sub->ChildReport()), cBeforePrint, &FModule,
                         method(&TProbeModule::First));
    EXPECT_EQ(sub->ChildReport()->Tag(), 31340);

    // The band's event now reaches the module through its DispatchEvent.
    title->FireEvent(cBeforePrint);
    EXPECT_TRUE(FModule.Calls.empty());
    sub->ChildReport()->FireEvent(cBeforePrint);
    EXPECT_EQ(FModule.Calls.size(), 1u);
}

TEST_F(EventHooks, TheEventThatFiredRunsItsOwnEntry)
{
    TSubReport* sub = clone("SubReport_Eingaben");
    FDispatcher.AddEvent(static_cast<TReportComponent*>(sub), cBeforePrint, &FModule,
                         method(&TProbeModule::First));
    FDispatcher.AddEvent(static_cast<TReportComponent*>(sub), cAfterPrint, &FModule,
                         method(&TProbeModule::Second));
    sub->FireEvent(cAfterPrint);
    sub->FireEvent(cBeforePrint);
    EXPECT_EQ(FModule.Calls, (std::vector<QString>{QStringLiteral("Second SubReport_Eingaben"),
                                                   QStringLiteral("First SubReport_Eingaben")}));
}

TEST_F(EventHooks, RegistrationsWithMissingPartsAreIgnored)
{
    TSubReport* sub = clone("SubReport_H2");
    TReportComponent* unnamed = sub->ChildReport()->FindComponentByUserName(QStringLiteral("H2_Text"));
    ASSERT_TRUE(unnamed);
    unnamed->SetUserName(QString());
    FDispatcher.AddEvent(unnamed, cOnPrint, &FModule, method(&TProbeModule::First));
    FDispatcher.AddEvent(static_cast<TReportComponent*>(sub), cOnPrint, &FModule, nullptr);
    FDispatcher.AddEvent(static_cast<TReportComponent*>(sub), cOnPrint, nullptr,
                         method(&TProbeModule::First));
    FDispatcher.AddEvent(static_cast<TReportComponent*>(nullptr), cOnPrint, &FModule,
                         method(&TProbeModule::First));
    EXPECT_TRUE(FDispatcher.Items().empty());
    EXPECT_EQ(FDispatcher.CommunicatorCount(), 0);
    // An event that the object does not have is an error of the registration.
    EXPECT_THROW(FDispatcher.AddEvent(static_cast<TReportComponent*>(sub), QStringLiteral("OnClick"),
                                      &FModule, method(&TProbeModule::First)),
                 EReportError);
}

TEST_F(EventHooks, StylesRunAtTheEndOfInitialisation)
{
    EXPECT_EQ(static_cast<TTextComponent*>(FModule.FindComponent(QStringLiteral("H1_Text")))->Text,
              QStringLiteral("styled"));

    std::vector<int> order;
    TStyleList list;
    TSubReport* sub = clone("SubReport_H1");
    list.Add(sub, [&](TReportObject*) { order.push_back(1); });
    list.Add(nullptr, [&](TReportObject*) { order.push_back(2); });
    list.Add(sub, TStyleList::TStyleAction());
    list.Add(sub, [&](TReportObject* o) { order.push_back(o == sub ? 3 : 0); });
    EXPECT_EQ(list.Count(), 2);
    list.StyleAll();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST_F(EventHooks, TitleBandIsOutOfSpaceBelow233_771mm)
{
    // The delivered master: paper 297, detail bottom offset 0, footer 13.229: 63.229 mm needed.
    TSubReport* sub = clone("SubReport_H1");
    TBand* title = sub->ChildReport()->Band(TBandKind::Title);
    const struct
    {
        double top;
        bool keepTogether;
        bool flagged;
    } cases[] = {
        {100, false, false}, {233.771, false, false}, {233.772, false, true},
        {280, false, true},  {280, true, false},
    };
    for (const auto& c : cases) {
        sub->PrintTop = c.top;
        sub->KeepTogether = c.keepTogether;
        title->OutOfSpace = false;
        FModule.SubReportTitleBandBeforePrint(title);
        EXPECT_EQ(title->OutOfSpace, c.flagged) << c.top << " " << c.keepTogether;
    }
    // Only a title band is looked at.
    TBand* detail = sub->ChildReport()->Band(TBandKind::Detail);
    sub->KeepTogether = false;
    detail->OutOfSpace = false;
    FModule.SubReportTitleBandBeforePrint(detail);
    EXPECT_FALSE(detail->OutOfSpace);
}

TEST(PageText, OnlyTheFirstTwoPlaceholdersAreFilled)
{
    const struct
    {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"Page %d of %d", "Page 3 of 5"},
        {"Seite %d von %d", "Seite 3 von 5"},
        {"%s %n %d of %d", "%s %n 3 of 5"},
        {"%d/%d %d %x%", "3/5 %d %x%"},
        {"100%% %d", "100%% 3"},
        {"%", "%"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPageText(QString::fromLatin1(c.pattern), 3, 5), QString::fromLatin1(c.text))
            << c.pattern;
}

} // namespace
} // namespace reportlib
