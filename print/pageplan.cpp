#include "print/pageplan.h"

#include <algorithm>

namespace {

// Layout positions come in fractions of a pixel; closer than this is the same place.
const qreal Slack = 0.01;

} // namespace

PagePlan::PagePlan(qreal pageHeight) : m_height(qMax(pageHeight, qreal(1))) {}

void PagePlan::add(const std::shared_ptr<const FlowSource> &source)
{
    for (const FlowPiece &piece : source->pieces())
        place(source, piece);
}

void PagePlan::finish() { endPage(); }

PagePlan::Page PagePlan::takePage()
{
    Page page = std::move(m_done.front());
    m_done.pop_front();
    return page;
}

void PagePlan::endPage()
{
    if (!m_page.empty())
        m_done.push_back(std::move(m_page));
    m_page.clear();
    m_used = 0;
    m_offset = 0;
    m_kept.clear();
}

void PagePlan::breakInside(const std::shared_ptr<const FlowSource> &source, FlowPiece &piece, qreal offset, qreal to)
{
    if (!m_page.empty() && m_page.back().source == source)
        m_page.back().to = qMax(m_page.back().to, to);
    else
        m_page.push_back({source, piece.top, to, piece.top + offset});
    endPage();
    piece.top = to;
}

void PagePlan::place(const std::shared_ptr<const FlowSource> &source, FlowPiece piece)
{
    for (;;) {
        const bool empty = m_page.empty();
        const bool sameBand = !empty && m_page.back().source == source;
        // A page's first piece starts at its top; a piece that goes on from
        // another source keeps its own margin below what is there.
        qreal offset = m_offset;
        if (empty)
            offset = -piece.top;
        else if (!sameBand)
            offset = m_used + qMax(piece.spaceAbove, piece.top - source->contentTop()) - piece.top;

        if (piece.bottom + offset <= m_height + Slack) {
            if (sameBand)
                m_page.back().to = qMax(m_page.back().to, piece.bottom);
            else
                m_page.push_back({source, piece.top, piece.bottom, piece.top + offset});
            m_offset = offset;
            m_used = qMax(m_used, piece.bottom + offset);
            if (piece.heading)
                m_kept.push_back({source, piece, m_page.size() - 1, piece.top + offset});
            else
                m_kept.clear();
            return;
        }

        const qreal pageEnd = m_height - offset; // in the source's coordinates
        if (piece.bottom - piece.top > m_height + Slack) {
            // Taller than a page: broken at the last line that fits here.
            const std::vector<qreal> breaks = source->breaksInside(piece);
            const auto after = std::upper_bound(breaks.begin(), breaks.end(), pageEnd + Slack);
            if (after != breaks.begin() && *(after - 1) > piece.top + Slack) {
                breakInside(source, piece, offset, *(after - 1));
                continue;
            }
        }
        if (empty) {
            // Not one line of it fits on a whole page: cut where the page ends.
            breakInside(source, piece, offset, pageEnd);
            continue;
        }
        if (!m_kept.empty() && m_kept.front().at > Slack) {
            // The headings that would end this page begin the next one, with the piece.
            std::vector<Kept> kept = std::move(m_kept);
            m_kept.clear();
            m_page.erase(m_page.begin() + static_cast<std::ptrdiff_t>(kept.front().band) + 1, m_page.end());
            m_page.back().to = kept.front().piece.top;
            if (m_page.back().to <= m_page.back().from)
                m_page.pop_back();
            endPage();
            for (const Kept &k : kept)
                place(k.source, k.piece);
            continue;
        }
        // The space down to the piece belongs to this page.
        if (sameBand)
            m_page.back().to = qMax(m_page.back().to, piece.top);
        endPage();
    }
}
