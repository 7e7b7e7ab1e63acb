#include "TilePieces.h"

#include "ColourMarks.h"
#include "DibWriter.h"
#include "puzzle/TileShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr std::array<QRgb, 5> kGlaze{
    0xFFC8322D, // red
    0xFF2E9E45, // green
    0xFFB83AA6, // magenta
    0xFF2F5BC8, // blue
    0xFFE0BE2A, // yellow
};
constexpr QRgb kOutside = 0xFF00FF00; // the key colour of the pieces

struct Edge {
    double ax, ay; // start
    double nx, ny; // unit normal pointing out of the shape
    double length;
};

// Edges of the clockwise outline (y down), each with its outward normal.
std::vector<Edge> edgesOf(const std::vector<PointF>& outline) {
    std::vector<Edge> edges;
    for (size_t i = 0; i < outline.size(); ++i) {
        const PointF a = outline[i];
        const PointF b = outline[(i + 1) % outline.size()];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        edges.push_back({a.x, a.y, dy / length, -dx / length, length});
    }
    return edges;
}

// Distance from a point inside to the nearest edge, and that edge.
const Edge& nearestEdge(const std::vector<Edge>& edges, double px, double py, double* distance) {
    size_t best = 0;
    *distance = 1e9;
    for (size_t i = 0; i < edges.size(); ++i) {
        const double d = -((px - edges[i].ax) * edges[i].nx + (py - edges[i].ay) * edges[i].ny);
        if (d < *distance) {
            *distance = d;
            best = i;
        }
    }
    return edges[best];
}

int clampByte(double v) {
    return std::clamp(int(std::lround(v)), 0, 255);
}

// Lightens towards white for positive amounts, darkens towards black for negative.
QRgb shade(QRgb base, double amount) {
    auto channelOf = [amount](int c) {
        return amount >= 0 ? c + (255 - c) * amount : c * (1 + amount);
    };
    return qRgb(clampByte(channelOf(qRed(base))), clampByte(channelOf(qGreen(base))),
                clampByte(channelOf(qBlue(base))));
}

} // namespace

QByteArray TilePieces::maskDib(TileShapeKind kind, int edge) {
    return DibWriter::monochrome(edge, edge, [kind, edge](int x, int y) {
        return TileShape::covers(kind, edge, edge, false, x, y);
    });
}

IndexedImage TilePieces::overlay(TileShapeKind kind, int edge) {
    IndexedImage out;
    out.width = edge;
    out.height = edge;
    out.palette = {qRgb(0, 0, 0)};
    out.indices.resize(size_t(edge) * size_t(edge), 1);
    for (int y = 0; y < edge; ++y)
        for (int x = 0; x < edge; ++x)
            if (TileShape::onOutline(kind, edge, edge, false, x, y))
                out.indices[size_t(y) * size_t(edge) + size_t(x)] = 0;
    return out;
}

QImage TilePieces::piece(TileShapeKind kind, int edge, int colour, bool downward) {
    const QRgb base = kGlaze[size_t(std::clamp(colour, 0, int(kGlaze.size()) - 1))];
    const std::vector<Edge> edges = edgesOf(TileShape::outline(kind, edge, edge, downward));
    const double bevel = std::max(2.0, edge / 9.0);
    // Light falls from the upper left.
    const double lightX = -std::sqrt(0.5), lightY = -std::sqrt(0.5);
    QImage image(edge, edge, QImage::Format_RGB32);
    image.fill(kOutside);
    for (int y = 0; y < edge; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < edge; ++x) {
            if (!TileShape::covers(kind, edge, edge, downward, x, y))
                continue;
            const double px = x + 0.5, py = y + 0.5;
            double distance = 0;
            const Edge& near = nearestEdge(edges, px, py, &distance);
            // A soft vertical glaze gradient over the face ...
            double amount = 0.18 - 0.36 * py / edge;
            // ... a bevel that catches the light on the upper-left edges ...
            if (distance < bevel) {
                const double facing = near.nx * lightX + near.ny * lightY;
                amount += 0.45 * facing * (1.0 - distance / bevel);
            }
            // ... and a small highlight near the top-left of the face.
            const double hx = (px - edge * 0.36) / (edge * 0.22);
            const double hy = (py - edge * 0.34) / (edge * 0.16);
            amount += 0.22 * std::exp(-(hx * hx + hy * hy));
            QRgb c = shade(base, std::clamp(amount, -0.6, 0.6));
            if (c == kOutside) // never the key colour inside the shape
                c = qRgb(0, 254, 0);
            row[x] = c;
        }
    }
    return image;
}

QImage TilePieces::markedPiece(TileShapeKind kind, int edge, int colour, bool downward) {
    QImage image = piece(kind, edge, colour, downward);
    ColourMarks::paint(image, kind, colour, downward);
    // The symbol lies well inside the shape; keep the key colour out of it all the same.
    for (int y = 0; y < edge; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < edge; ++x)
            if (row[x] == kOutside && TileShape::covers(kind, edge, edge, downward, x, y))
                row[x] = qRgb(0, 254, 0);
    }
    return image;
}
