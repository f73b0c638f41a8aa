#ifndef QUILLSTACK_PAGEPLAN_H
#define QUILLSTACK_PAGEPLAN_H

#include <QtGlobal>

#include <deque>
#include <memory>
#include <vector>

// A piece of laid-out text that a page breaks before or after, never inside,
// unless it is taller than a whole page.
struct FlowPiece {
    qreal top = 0;        // of its first line
    qreal bottom = 0;     // of its last line
    qreal spaceAbove = 0; // its top margin, kept from what a page holds above it
    bool heading = false; // goes on the page of the piece that follows it
    // Where the piece lies in its source, for breaksInside().
    int first = 0;
    int last = 0;
};

// Text laid out from top to bottom in one long band, as pieces in reading order.
class FlowSource
{
public:
    virtual ~FlowSource() = default;
    virtual const std::vector<FlowPiece> &pieces() const = 0;
    // Where the band's content begins.
    virtual qreal contentTop() const = 0;
    // Where a page may break inside `piece`: the tops of its lines that no
    // other line crosses, in ascending order.
    virtual std::vector<qreal> breaksInside(const FlowPiece &piece) const = 0;
};

// Decides which band of which source goes on which page. Sources are added
// in reading order; each goes on where the previous one ended. A piece that
// does not fit on what is left of a page goes whole to the next page, and the
// headings just before it go with it. Only a piece taller than a page is
// broken, at the last line that fits; a line taller than a page is cut.
class PagePlan
{
public:
    // A band of a source, from `from` to `to` in its coordinates, placed on a
    // page with `from` at `at` below the top of the page's content.
    struct Band {
        std::shared_ptr<const FlowSource> source;
        qreal from;
        qreal to;
        qreal at;
    };
    using Page = std::vector<Band>;

    explicit PagePlan(qreal pageHeight);

    void add(const std::shared_ptr<const FlowSource> &source);
    // After the last source: the page begun, if it holds anything, is done.
    void finish();

    // The pages done so far, each taken once, in order.
    bool hasPage() const { return !m_done.empty(); }
    Page takePage();

private:
    struct Kept {
        std::shared_ptr<const FlowSource> source;
        FlowPiece piece;
        size_t band; // on the page begun
        qreal at;
    };

    void place(const std::shared_ptr<const FlowSource> &source, FlowPiece piece);
    // Puts the part of `piece` from its top to `to` on the page begun and begins the next.
    void breakInside(const std::shared_ptr<const FlowSource> &source, FlowPiece &piece, qreal offset, qreal to);
    void endPage();

    const qreal m_height;
    std::deque<Page> m_done;
    Page m_page;
    qreal m_used = 0;         // where the page's content ends so far
    qreal m_offset = 0;       // page position minus source position, in the last band
    std::vector<Kept> m_kept; // the headings that end the page begun
};

#endif // QUILLSTACK_PAGEPLAN_H
