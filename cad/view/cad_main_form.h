// The small form that hosts one CAD document and its view: the module graphics embed it and work
// with its document.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace cad {

class TCAD_Document;

class TCADMainForm : public QWidget
{
    Q_OBJECT

public:
    explicit TCADMainForm(QWidget* parent = nullptr);
    ~TCADMainForm() override;

    // Nil until ChangeToMorvex or ChangeToDrawing.
    TCAD_Document* Document() const { return FDocument.get(); }
    // The panel the document's view fills.
    QWidget* CADViewPanel = nullptr;
    // Raised once when the form closes, with the form.
    std::function<void(QObject* Sender)> OnFormClose;

    // Creates the document once (later calls keep it and its view), puts its view into the panel,
    // starts a new drawing and applies the scroll-bar visibility, the zoom-button bits and a white
    // background.
    void ChangeToMorvex(bool ScrollsVisible_, int BtnVisible_);
    // The same with four zoom buttons and scroll bars; the argument is not used.
    void ChangeToDrawing(bool readonly_);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void startDocument();

    std::unique_ptr<TCAD_Document> FDocument;
};

} // namespace cad
