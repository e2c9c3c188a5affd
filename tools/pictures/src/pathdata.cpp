/*
 * Parses SVG path data into a QPainterPath and offers small shape and transform helpers built on
 * Qt's path and transform types. A Reader cursor walks the string while pathData keeps the current
 * point, the subpath start and the last control point, which the S and T shorthands reflect. taper
 * samples a spine path at even arc-length steps and builds a closed outline whose width changes
 * linearly, then adds round caps by union.
 */
#include "pathdata.h"

#include <QTransform>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace pics {

namespace {

// Cursor over a NUL-terminated string in which whitespace and commas both count as separators.
struct Reader {
    const char* s;
    void skip() {
        while (*s && (std::isspace(static_cast<unsigned char>(*s)) || *s == ',')) ++s;
    }
    // Reports whether a number starts here without consuming it. pathData uses it only to reject
    // coordinates after Z.
    bool atNumber() {
        skip();
        return *s && (std::isdigit(static_cast<unsigned char>(*s)) || *s == '-' || *s == '+' ||
                      *s == '.');
    }
    // strtod also accepts exponents and leading signs. When nothing parses, it throws with the
    // unread rest of the string in the message.
    double number() {
        skip();
        char* end = nullptr;
        const double v = std::strtod(s, &end);
        if (end == s) throw std::runtime_error(std::string("bad path data near: ") + s);
        s = end;
        return v;
    }
};

}  // namespace

QPainterPath pathData(const char* d) {
    QPainterPath path;
    Reader r{d};
    // cmd survives across iterations, so extra coordinate groups repeat the last command: "L 1 2 3
    // 4" draws two lines.
    char cmd = 0;
    // cur is the pen position, start is the subpath start that Z returns to, and lastCtrl is the
    // control point the S and T commands reflect.
    QPointF cur, start, lastCtrl;
    char lastCmd = 0;
    for (;;) {
        r.skip();
        if (!*r.s) break;
        if (std::isalpha(static_cast<unsigned char>(*r.s)))
            cmd = *r.s++;
        else if (!cmd)
            throw std::runtime_error("path data must start with a command");
        const bool rel = std::islower(static_cast<unsigned char>(cmd));
        // base is fixed once per command group, so every pair inside one relative C is measured
        // from the same point, as SVG requires.
        const QPointF base = rel ? cur : QPointF(0, 0);
        auto pt = [&] {
            const double x = r.number();
            const double y = r.number();
            return QPointF(x, y) + base;
        };
        switch (std::toupper(static_cast<unsigned char>(cmd))) {
            case 'M':
                cur = start = pt();
                path.moveTo(cur);
                cmd = rel ? 'l' : 'L';  // further pairs are line-to
                lastCtrl = cur;
                break;
            case 'L':
                cur = pt();
                path.lineTo(cur);
                lastCtrl = cur;
                break;
            case 'H': {
                const double x = r.number();
                cur = QPointF(rel ? cur.x() + x : x, cur.y());
                path.lineTo(cur);
                lastCtrl = cur;
                break;
            }
            case 'V': {
                const double y = r.number();
                cur = QPointF(cur.x(), rel ? cur.y() + y : y);
                path.lineTo(cur);
                lastCtrl = cur;
                break;
            }
            case 'C': {
                const QPointF c1 = pt(), c2 = pt(), e = pt();
                path.cubicTo(c1, c2, e);
                lastCtrl = c2;
                cur = e;
                break;
            }
            case 'S': {
                // The first control point mirrors the previous second control point through cur. A
                // C ending at (10,0) with c2 = (8,2) gives (12,-2). After any other command, cur
                // itself is used.
                const QPointF c1 = (lastCmd == 'C' || lastCmd == 'S') ? 2 * cur - lastCtrl : cur;
                const QPointF c2 = pt(), e = pt();
                path.cubicTo(c1, c2, e);
                lastCtrl = c2;
                cur = e;
                break;
            }
            case 'Q': {
                const QPointF c = pt(), e = pt();
                path.quadTo(c, e);
                lastCtrl = c;
                cur = e;
                break;
            }
            case 'T': {
                // This is the quadratic counterpart: it reflects only after Q or T and otherwise
                // falls back to cur.
                const QPointF c = (lastCmd == 'Q' || lastCmd == 'T') ? 2 * cur - lastCtrl : cur;
                const QPointF e = pt();
                path.quadTo(c, e);
                lastCtrl = c;
                cur = e;
                break;
            }
            case 'Z':
                path.closeSubpath();
                // Moving back to start makes a following relative command measure from the subpath
                // start.
                cur = start;
                lastCtrl = cur;
                break;
            default:
                throw std::runtime_error(std::string("unsupported path command: ") + cmd);
        }
        // The stored command is upper-cased, so relative and absolute forms both count as a
        // previous C, S, Q or T for reflection.
        lastCmd = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
        if (lastCmd == 'Z' && r.atNumber()) throw std::runtime_error("numbers after Z");
    }
    return path;
}

QPainterPath circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }

QPainterPath ellipse(double cx, double cy, double rx, double ry) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

QPainterPath rotated(const QPainterPath& p, double degrees, double cx, double cy) {
    QTransform t;
    // The transforms compose so that points first move by (-cx,-cy), then rotate, then move back.
    // The rotation therefore turns about (cx, cy).
    t.translate(cx, cy);
    t.rotate(degrees);
    t.translate(-cx, -cy);
    return t.map(p);
}

QPainterPath translated(const QPainterPath& p, double dx, double dy) {
    return p.translated(dx, dy);
}

QPainterPath mirroredX(const QPainterPath& p, double axis) {
    // This matrix maps x to 2*axis − x and leaves y unchanged. With the default axis 50, x = 30
    // becomes 70.
    QTransform t(-1, 0, 0, 1, 2 * axis, 0);
    return t.map(p);
}

// samples must be at least 1. Sample i sits at the fraction t = i/samples of the spine's length.
// percentAtLength converts that length to a percent because percent is not proportional to length
// along curves.
QPainterPath taper(const QPainterPath& spine, double w0, double w1, int samples) {
    std::vector<QPointF> left, right;
    left.reserve(samples + 1);
    right.reserve(samples + 1);
    for (int i = 0; i <= samples; ++i) {
        const double t = static_cast<double>(i) / samples;
        const double pct = spine.percentAtLength(spine.length() * t);
        const QPointF p = spine.pointAtPercent(pct);
        const double a = spine.angleAtPercent(pct) * M_PI / 180.0;  // counter-clockwise, y up
        // angleAtPercent measures counter-clockwise with y up, so this vector is perpendicular to
        // the heading on a y-down screen. At a = 0 (heading right), n = (0,-1), which points up.
        const QPointF n(-std::sin(a), -std::cos(a));                // normal in screen coordinates
        // w is the half-width. With w0 = 4, w1 = 0 and t = 0.5, w is 1, so the outline is 2 wide
        // there.
        const double w = (w0 + (w1 - w0) * t) / 2.0;
        left.push_back(p + n * w);
        right.push_back(p - n * w);
    }
    QPainterPath out;
    out.moveTo(left.front());
    for (std::size_t i = 1; i < left.size(); ++i) out.lineTo(left[i]);
    // The left edge runs forward and the right edge runs backward, so the two edges join into one
    // closed outline.
    for (std::size_t i = right.size(); i-- > 0;) out.lineTo(right[i]);
    out.closeSubpath();
    // Winding fill keeps parts where the outline crosses itself on tight bends filled.
    out.setFillRule(Qt::WindingFill);
    QPainterPath result = out;
    // A cap is a circle of diameter w0 centred between the first edge points, which is the spine's
    // start. Widths of 0.3 or less get no cap, so w1 = 0 ends in a point.
    if (w0 > 0.3)
        result = result.united(circle(left.front().x() / 2 + right.front().x() / 2,
                                      left.front().y() / 2 + right.front().y() / 2, w0 / 2));
    if (w1 > 0.3)
        result = result.united(circle(left.back().x() / 2 + right.back().x() / 2,
                                      left.back().y() / 2 + right.back().y() / 2, w1 / 2));
    return result;
}

}  // namespace pics
