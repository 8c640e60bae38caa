// The form that hosts one CAD document and its view.
#include "cad/view/cad_main_form.h"

#include "cad/document/cad_document.h"
#include "cad/gl/glkrv_color.h"
#include "cad/view/cad_view.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include <mutex>

namespace cad {

namespace {
// Taken only while a form frees its document.
std::mutex& documentLock()
{
    // A function-local static: created on first use, and initialised only once even when several
    // threads reach it.
    static std::mutex lock;
    return lock;
}
} // namespace

TCADMainForm::TCADMainForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CADMainForm"));
    setWindowTitle(QStringLiteral("Morvex"));
    resize(589, 313);
    // The panel is a child of the form; the margin-less layout makes it fill the whole form.
    CADViewPanel = new QWidget(this);
    CADViewPanel->setObjectName(QStringLiteral("CADViewPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CADViewPanel);
}

TCADMainForm::~TCADMainForm()
{
    // The lock is held while the document is destroyed, so two forms never free their documents at
    // the same time.
    const std::lock_guard<std::mutex> guard(documentLock());
    FDocument.reset();
}

void TCADMainForm::startDocument()
{
    // Created only on the first call; later calls reuse the same document.
    if (FDocument == nullptr)
        FDocument = std::make_unique<TCAD_Document>();
    // Initialize and New run on every call, so every call starts a new drawing in the panel.
    FDocument->Initialize(CADViewPanel);
    FDocument->New(true);
}

void TCADMainForm::ChangeToMorvex(bool ScrollsVisible_, int BtnVisible_)
{
    startDocument();
    // With no current view, the visibility and colour settings are skipped.
    if (TCAD_View* view = FDocument->CurrentView()) {
        view->SetVisibleZoomButtons(BtnVisible_);
        view->SetClientAreaColor(clWhite);
        view->SetScrollsVisible(ScrollsVisible_);
    }
}

void TCADMainForm::ChangeToDrawing(bool /*readonly_*/)
{
    startDocument();
    if (TCAD_View* view = FDocument->CurrentView()) {
        // The four button bits are ORed into one mask for SetVisibleZoomButtons.
        view->SetVisibleZoomButtons(TCAD_View::btnZoomAlles | TCAD_View::btnZoomFenster |
                                    TCAD_View::btnZoomGroesser | TCAD_View::btnZoomKleiner);
        view->SetScrollsVisible(true);
    }
}

void TCADMainForm::closeEvent(QCloseEvent* event)
{
    // The owner is told before the base handler runs; the base handler accepts the close.
    if (OnFormClose)
        OnFormClose(this);
    QWidget::closeEvent(event);
}

} // namespace cad
