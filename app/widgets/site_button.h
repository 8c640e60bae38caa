// The button of a loads page that shows the site chosen in a load-zone table and opens the search.
#pragma once

#include <QPushButton>
#include <QString>

namespace app {

class TSiteButton : public QPushButton
{
public:
    explicit TSiteButton(QWidget* aParent = nullptr);

    // The chosen site ("postcode place" or the place alone). The button shows it whole where its width
    // allows, else cut at the right with "…"; the whole text is then its tool tip.
    void SetSite(const QString& aSite);
    const QString& Site() const { return FSite; }

    // Wide enough for the whole site; the layout may make it narrower.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void ShowSite();

    QString FSite;
};

} // namespace app
