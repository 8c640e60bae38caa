// Measuring and writing of band components.
#include "reportlib/engine/component_layout.h"

#include "reportlib/archive/report_archive.h"
#include "reportlib/engine/report_component.h"

#include <algorithm>

namespace reportlib::detail {

namespace {

constexpr double cEpsilon = 1e-9;

bool isMemoLike(TComponentKind kind)
{
    return kind == TComponentKind::Memo || kind == TComponentKind::DBMemo || kind == TComponentKind::RichText;
}

void measureText(TTextComponent& c, TMeasured& m, TTextMeasurer& measurer, double rightLimit)
{
    const QString text = c.PrintText();
    // A box that reaches past the margin is set as wide as the room up to it.
    double width = c.Box.width();
    if (c.Box.left() + width > rightLimit && rightLimit > c.Box.left())
        width = rightLimit - c.Box.left();
    m.Text = c.Kind() == TComponentKind::RichText
                 ? measurer.LayoutRich(text, c.Font, c.Color, width)
                 : measurer.LayoutPlain(text, c.Font, c.Color, c.Align, width, c.WordWrap, c.Ellipsis);
    const double textHeight = m.Text.Height();
    if (c.Stretch) {
        m.Stretched = true;
        m.Box.setHeight(std::max(c.Box.height(), textHeight));
    } else if (isMemoLike(c.Kind())) {
        // A memo that does not stretch shows the lines that fit in its box, at least the first.
        double h = 0;
        size_t keep = 0;
        for (const TTextLine& line : m.Text.Lines) {
            if (keep > 0 && h + line.Height > c.Box.height() + cEpsilon)
                break;
            h += line.Height;
            ++keep;
        }
        m.Text.Lines.resize(keep);
    }
}

void measureImage(TImageComponent& c, TMeasured& m)
{
    m.Picture = c.PrintPicture();
    if (m.Picture.IsNull())
        return;
    const QSizeF natural = m.Picture.NaturalSizeMm();
    if (natural.isEmpty())
        return;
    if (c.AutoSize) {
        m.Box.setSize(natural);
        m.PictureRect = m.Box;
        return;
    }
    const QRectF& box = m.Box;
    QSizeF size = natural;
    if (c.StretchPicture) {
        size = box.size();
        if (c.MaintainAspectRatio) {
            const double scale = std::min(box.width() / natural.width(), box.height() / natural.height());
            size = natural * scale;
        }
    } else {
        m.Clip = box;
    }
    double x = box.left();
    double y = box.top();
    if (c.Center) {
        x = box.left() + (box.width() - size.width()) / 2;
        y = box.top() + (box.height() - size.height()) / 2;
    }
    if (c.AlignRight)
        x = box.right() - size.width();
    if (c.AlignBottom)
        y = box.bottom() - size.height();
    m.PictureRect = QRectF(QPointF(x, y), size);
}

void emitText(const TMeasured& m, TArchivePage& page, double x, double y, size_t from, size_t to)
{
    double lineTop = y;
    for (size_t i = from; i < to && i < m.Text.Lines.size(); ++i) {
        const TTextLine& line = m.Text.Lines[i];
        for (const TArchiveText& run : line.Runs) {
            if (run.Text.isEmpty())
                continue;
            TArchiveText placed = run;
            placed.Rect.translate(x, lineTop);
            page.Items.emplace_back(std::move(placed));
        }
        lineTop += line.Height;
    }
}

} // namespace

double TMeasured::Extent() const
{
    return Box.bottom() + (Stretched ? Component->BottomOffset : 0);
}

TMeasured Measure(TReportComponent& component, TTextMeasurer& measurer, double rightLimit)
{
    TMeasured m;
    m.Component = &component;
    m.Box = component.Box;
    if (component.IsText()) {
        measureText(static_cast<TTextComponent&>(component), m, measurer, rightLimit);
    } else if (component.IsImage()) {
        measureImage(static_cast<TImageComponent&>(component), m);
    } else if (component.Kind() == TComponentKind::Region) {
        auto& region = static_cast<TRegion&>(component);
        double bottom = 0;
        for (const auto& child : region.Children()) {
            if (!child->Visible || child->Kind() == TComponentKind::SubReport)
                continue;
            m.Children.push_back(Measure(*child, measurer, rightLimit - component.Box.left()));
            bottom = std::max(bottom, m.Children.back().Extent());
        }
        if (region.Stretch && bottom > m.Box.height()) {
            m.Stretched = true;
            m.Box.setHeight(bottom);
        }
    }
    return m;
}

void EmitLines(const TMeasured& m, TArchivePage& page, double x, double y, size_t from, size_t to)
{
    emitText(m, page, x + m.Box.left(), y, from, to);
}

void Emit(const TMeasured& m, TReportArchive& archive, TArchivePage& page, double x, double y)
{
    TReportComponent& c = *m.Component;
    c.FireEvent(cOnPrint);
    const QRectF box = m.Box.translated(x, y);
    if (c.IsText()) {
        emitText(m, page, box.left(), box.top(), 0, m.Text.Lines.size());
    } else if (c.IsImage()) {
        if (!m.Picture.IsNull() && !m.PictureRect.isEmpty()) {
            TArchiveImage image;
            image.Rect = m.PictureRect.translated(x, y);
            image.Clip = m.Clip.isEmpty() ? QRectF() : m.Clip.translated(x, y);
            image.Picture = archive.AddPicture(m.Picture.Png());
            page.Items.emplace_back(image);
        }
    } else if (c.Kind() == TComponentKind::Line) {
        const auto& line = static_cast<const TLineComponent&>(c);
        TArchiveLine l;
        l.WeightPt = line.WeightPt;
        l.Color = line.Color;
        switch (line.Position) {
        case TLinePosition::Top:
            l.From = box.topLeft();
            l.To = box.topRight();
            break;
        case TLinePosition::Bottom:
            l.From = box.bottomLeft();
            l.To = box.bottomRight();
            break;
        case TLinePosition::Left:
            l.From = box.topLeft();
            l.To = box.bottomLeft();
            break;
        case TLinePosition::Right:
            l.From = box.topRight();
            l.To = box.bottomRight();
            break;
        }
        page.Items.emplace_back(l);
    } else if (c.Kind() == TComponentKind::Region) {
        if (static_cast<const TRegion&>(c).Border) {
            const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
            for (int i = 0; i < 4; ++i)
                page.Items.emplace_back(TArchiveLine{corners[i], corners[(i + 1) % 4], 0.5, 0xff000000});
        }
        for (const TMeasured& child : m.Children)
            Emit(child, archive, page, box.left(), box.top());
    }
}

} // namespace reportlib::detail
