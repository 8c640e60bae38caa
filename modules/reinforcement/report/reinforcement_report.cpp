// What the report writers of the reinforcement modules share.
#include "modules/reinforcement/report/reinforcement_report.h"

#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/message_list.h"
#include "model/project/skarvel_project.h"
#include "modules/reinforcement/calc/reinforcement_messages.h"

namespace modules::reinforcement {

namespace {

// "Design value against the resistance of the beam without reinforcement".
constexpr std::int32_t cTextWithoutReinforcement = 20001461;

} // namespace

// The result is null when dmSkarvel is null, when it has no project, or when the project has no
// current position.
model::TSkarvelPosition* TReinforcementReport::CurrentPosition()
{
    model::TSkarvelProject* project = model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
    return project != nullptr ? project->CurrentPosition() : nullptr;
}

void TReinforcementReport::AddProduct(const model::TScrew* aScrew, const model::TScrewArticle* aArticle,
                                      int aCount)
{
    // The project info and the product heading are always added. Only the screw block depends on
    // both pointers being non-null.
    AddProjectInfo();
    AddH1(Text(20000134));
    if (aScrew != nullptr && aArticle != nullptr)
        AddProductInfoScrew(*aScrew, *aArticle, aCount);
}

void TReinforcementReport::Eingaben(const std::vector<QStringList>& aRows)
{
    AddRows(QStringLiteral("SubReport_Eingaben"),
            {QStringLiteral("sr_Eingaben_Links"), QStringLiteral("sr_Eingaben_Rechts")}, aRows);
}

void TReinforcementReport::Abstaende(const std::vector<QStringList>& aRows)
{
    AddRows(QStringLiteral("SubReport_Abstaende"),
            {QStringLiteral("sr_Abstaende_1"), QStringLiteral("sr_Abstaende_2"),
             QStringLiteral("sr_Abstaende_3")},
            aRows);
}

void TReinforcementReport::Picture(TReinforcementGraphic& aGraphic, TReinforcementGraphicInput aInput)
{
    AddPicture(QStringLiteral("SubReport_GraphicH100"), QStringLiteral("sr_GraphicH100_Graphic"), aGraphic,
               [&aGraphic, aInput] {
                   aGraphic.SetGraphicInput(aInput);
                   aGraphic.ChangeView(gv3D);
               });
}

void TReinforcementReport::Section(std::int32_t aHeading, std::int32_t aFirstText,
                                   const QString& aFirstFormula)
{
    // A first-text id of 0 gives an empty first text, not the text of id 0.
    AddSection(Text(aHeading), aFirstText != 0 ? Text(aFirstText) : QString(), aFirstFormula);
}

void TReinforcementReport::Comparison(const QString& aAction, const QString& aResistance, const char* aUnit,
                                      const engineering::TLC2Double& aActions,
                                      const engineering::TLC2Double& aResistances, bool aDetailed)
{
    for (size_t lc = 0; lc < 2; ++lc) {
        // A value that is not a number never compares as within the resistance.
        const char* relation = aActions[lc] <= aResistances[lc] ? "≤" : ">";
        // "%s,%d}" appends the load case index to the symbol and closes its open brace. For
        // example, "σ_{c,90,d" with lc 0 becomes "σ_{c,90,d,1}".
        const QString line = Format("%s,%d}\\;\\;=\\;\\;%.2f\\;%s\\;\\;%s\\;\\;%s,%d}\\;\\;=\\;\\;%.2f\\;%s",
                                    qUtf8Printable(aAction), int(lc) + 1, aActions[lc], aUnit, relation,
                                    qUtf8Printable(aResistance), int(lc) + 1, aResistances[lc], aUnit);
        // Only the first load case row carries the caption, so the two rows read as one statement.
        const QString caption = lc == 0 ? Text(cTextWithoutReinforcement) : QString();
        if (aDetailed)
            AddNachweisDetailed(caption, line, QString());
        else
            Nachweis(caption, line);
    }
}

// aFurther is taken by value, so the error texts and the closing note appended here never change
// the caller's list.
void TReinforcementReport::Hinweise(const model::TScrew* aScrew, std::vector<QString> aFurther,
                                    const model::TMessageList& aMessages, bool aPlausible)
{
    // An implausible result lists its errors among the notes.
    if (!aPlausible)
        for (const model::TScrewMessage& message : aMessages)
            if (message.MessageID() != msgVorbohren)
                aFurther.push_back(model::TMessageList::GetMessageText(&message));
    // The closing note (text 20000800) is always added, and it comes after every error text.
    aFurther.push_back(Text(20000800));
    // Without a screw, an empty GUID is passed.
    AddHinweise(aScrew != nullptr ? aScrew->GUID() : QString(), aFurther);
}

} // namespace modules::reinforcement
