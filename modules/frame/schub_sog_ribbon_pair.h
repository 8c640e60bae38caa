// What the ribbons of the shear and suction pair modules do alike over their own position class:
// the plausibility of the current pair, the multiple design with its fix or restore, the price
// inquiry of both fasteners and the approval documents of a pair of screws.
#pragma once

#include "app/frame/custom_form.h"
#include "app/frame/modal_form.h"
#include "app/frame/price_inquiry_mail.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/module_ribbon_form.h"
#include "modules/frame/page_layout.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace modules::frame {

// The project's current position when it is the module's.
template <class TPosition> TPosition* PairPosition()
{
    return CurrentPositionAs<TPosition>();
}

template <class TPosition> bool PairPlausible()
{
    const TPosition* position = PairPosition<TPosition>();
    if (position == nullptr)
        return false;
    const auto* schub = position->CurrentResultSchub();
    const auto* sog = position->CurrentResultSog();
    return position->Result().IsPlausible && schub != nullptr && schub->IsPlausible && sog != nullptr &&
           sog->IsPlausible;
}

// The GUID of a result's fastener and of its article; empty when it has none.
template <class TResult> QString PairFastenerGUID(const TResult& aResult)
{
    if constexpr (requires { aResult.Screw; })
        return aResult.Screw != nullptr ? aResult.Screw->GUID() : QString();
    else
        return aResult.Nail != nullptr ? aResult.Nail->GUID() : QString();
}

template <class TResult> QString PairArticleGUID(const TResult& aResult)
{
    return aResult.Article != nullptr ? aResult.Article->GUID() : QString();
}

// The eight fields of a fastener choice record.
struct TPairChoice
{
    bool IsUserTypSchub = false;
    QString TypSchub;
    bool IsUserLaengeSchub = false;
    QString LaengeSchub;
    bool IsUserTypSog = false;
    QString TypSog;
    bool IsUserLaengeSog = false;
    QString LaengeSog;
};

template <class TRecord> TPairChoice PairChoiceOf(const TRecord& aRecord)
{
    return {aRecord.FIsUserTypSchub, aRecord.FTypSchub, aRecord.FIsUserLaengeSchub, aRecord.FLaengeSchub,
            aRecord.FIsUserTypSog,   aRecord.FTypSog,   aRecord.FIsUserLaengeSog,   aRecord.FLaengeSog};
}

template <class TRecord> void SetPairChoice(TRecord& aRecord, const TPairChoice& aChoice)
{
    aRecord.FIsUserTypSchub = aChoice.IsUserTypSchub;
    aRecord.FTypSchub = aChoice.TypSchub;
    aRecord.FIsUserLaengeSchub = aChoice.IsUserLaengeSchub;
    aRecord.FLaengeSchub = aChoice.LaengeSchub;
    aRecord.FIsUserTypSog = aChoice.IsUserTypSog;
    aRecord.FTypSog = aChoice.TypSog;
    aRecord.FIsUserLaengeSog = aChoice.IsUserLaengeSog;
    aRecord.FLaengeSog = aChoice.LaengeSog;
}

// The multiple design over a position P whose fastener choice record aRecordOf gives.
template <class TDialog, class TPosition, class RecordOf> bool PairMultipleDesign(RecordOf aRecordOf)
{
    TPosition* position = PairPosition<TPosition>();
    if (position == nullptr)
        return false;
    auto* schubBefore = position->CurrentResultSchub();
    auto* sogBefore = position->CurrentResultSog();
    const TPairChoice recordBefore = PairChoiceOf(aRecordOf(*position));
    objectstore::TModalResult answer = objectstore::mrCancel;
    {
        // Freed at the end of the block, also when a step inside throws.
        auto dialog = app::TfrmCustom::Create<TDialog>();
        dialog->Init();
        answer = app::ShowModalForm(*dialog, QApplication::activeWindow());
    }
    // The dialog may have ended with the project (a test, the program closing).
    if (PairPosition<TPosition>() != position)
        return false;
    auto& record = aRecordOf(*position);
    if (answer == objectstore::mrOk) {
        record.FIsUserTypSchub = true;
        record.FIsUserLaengeSchub = true;
        record.FIsUserTypSog = true;
        record.FIsUserLaengeSog = true;
        // A fixed pair is a change of the project: it is saved, and closing asks. Marking it
        // changed queues code 11.
        if (model::TSkarvelProject* project = app::TSkarvelEditors::Project()) {
            project->SetLastChangedItem(model::ccShowResult);
            project->SetChanged(true);
        }
        return true;
    }
    position->SetCurrentResultSchub(schubBefore);
    position->SetCurrentResultSog(sogBefore);
    SetPairChoice(record, recordBefore);
    if (schubBefore != nullptr) {
        record.FTypSchub = PairFastenerGUID(*schubBefore);
        record.FLaengeSchub = PairArticleGUID(*schubBefore);
    }
    if (sogBefore != nullptr) {
        record.FTypSog = PairFastenerGUID(*sogBefore);
        record.FLaengeSog = PairArticleGUID(*sogBefore);
    }
    QueueUserChange(model::ccShowResult);
    return true;
}

// The lines of one fastener of the inquiry, empty when the result has no fastener or article.
template <class TResult> QStringList PairFastenerLines(const TResult& aResult)
{
    if (aResult.Article == nullptr)
        return {};
    if constexpr (requires { aResult.Screw; }) {
        if (aResult.Screw == nullptr)
            return {};
        return app::PriceInquiryLines(*aResult.Screw, *aResult.Article);
    } else {
        if (aResult.Nail == nullptr)
            return {};
        return app::PriceInquiryLines(*aResult.Nail, *aResult.Article);
    }
}

template <class TResult> std::int32_t PairCount(const TResult& aResult)
{
    if constexpr (requires { aResult.AnzahlSchraubenGesamt; })
        return aResult.AnzahlSchraubenGesamt;
    else
        return aResult.AnzahlNailsGesamt;
}

template <class TPosition> QStringList PairPriceInquiry(bool aCountReminder = false)
{
    const TPosition* position = PairPosition<TPosition>();
    if (position == nullptr || position->CurrentResultSchub() == nullptr ||
        position->CurrentResultSog() == nullptr)
        return {};
    const QStringList schub = PairFastenerLines(*position->CurrentResultSchub());
    const QStringList sog = PairFastenerLines(*position->CurrentResultSog());
    if (schub.isEmpty() || sog.isEmpty())
        return {};
    QStringList lines = app::PriceInquiryOpening();
    lines << QString() << schub << QString()
          << app::PriceInquiryCountLine(PairCount(*position->CurrentResultSchub()), aCountReminder)
          << QString() << sog << QString()
          << app::PriceInquiryCountLine(PairCount(*position->CurrentResultSog()), aCountReminder) << QString()
          << app::PriceInquiryClosing();
    return lines;
}

// The approval documents in German and English of a shear and a suction screw where the screw names
// them, captioned "Approval / Assessment <role>" (the roles 20000381 and 20000382), after the two
// catalogues.
inline QList<TDocumentEntry> ScrewPairDocuments(const model::TScrew* aSchub, const model::TScrew* aSog)
{
    constexpr int kGerman = 0;
    constexpr int kBritish = 1;
    const QString catalogue = model::GetLanguageText(20000171);
    QList<TDocumentEntry> entries{{catalogue, kGerman, QStringLiteral("Katalog.pdf")},
                                  {catalogue, kBritish, QStringLiteral("Katalog_en.pdf")}};
    const auto add = [&entries](const model::TScrew* aScrew, std::int32_t aRole) {
        if (aScrew == nullptr)
            return;
        const QString caption = QStringLiteral("%1 / %2 %3")
                                    .arg(model::GetLanguageText(20000170), model::GetLanguageText(20001031),
                                         model::GetLanguageText(aRole));
        if (!aScrew->ApprovalDeutsch().isEmpty())
            entries.append({caption, kGerman, aScrew->ApprovalDeutsch()});
        if (!aScrew->ApprovalEnglish().isEmpty())
            entries.append({caption, kBritish, aScrew->ApprovalEnglish()});
    };
    add(aSchub, 20000381);
    add(aSog, 20000382);
    return entries;
}

} // namespace modules::frame
