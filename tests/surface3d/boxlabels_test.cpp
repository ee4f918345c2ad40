#include "surface3d/boxlabels.h"
#include "surface3d/surfacecamera.h"
#include "surface3d/surfacerenderer.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

using surface3d::Box3;
using surface3d::BoxLabel;
using surface3d::SurfaceCamera;
using surface3d::SurfaceProjection;

struct View {
    const char* name;
    std::function<void(SurfaceCamera&)> turn;
};

// The first view turned about the vertical all the way round, tipped both ways, and seen from
// straight above, where the vertical edges stand end-on.
std::vector<View> Views() {
    std::vector<View> views;
    for (int degrees = 0; degrees < 360; degrees += 15) {
        views.push_back({"about z", [degrees](SurfaceCamera& c) { c.TurnAboutZ(degrees); }});
        views.push_back({"about z, tipped", [degrees](SurfaceCamera& c) {
                             c.TurnAboutZ(degrees);
                             c.TurnAboutScreenX(35);
                         }});
        views.push_back({"about z, from below", [degrees](SurfaceCamera& c) {
                             c.TurnAboutZ(degrees);
                             c.TurnAboutScreenX(-80);
                         }});
    }
    views.push_back({"from above", [](SurfaceCamera& c) { c.TurnAboutScreenX(65); }});
    views.push_back({"sideways", [](SurfaceCamera& c) { c.TurnAboutScreenY(90); }});
    return views;
}

TEST(BoxLabels, LabelsStayApartAndOnThePictureWhicheverWayTheBoxTurns) {
    const Box3 boxes[] = {
        {{-2, -2, -2}, {2, 2, 2}},
        {{-1234.5, 0, -0.001}, {98765, 1e-5, 3.14159}},
    };
    const QSize sizes[] = {{400, 300}, {160, 120}};
    const QFont font = QGuiApplication::font();
    for (const Box3& box : boxes) {
        for (const QSize size : sizes) {
            for (const View& view : Views()) {
                SurfaceCamera camera;
                view.turn(camera);
                const SurfaceProjection projection(camera, box, false, size.width(), size.height(), 1);
                const std::vector<BoxLabel> labels = surface3d::LayOutBoxLabels(projection, box, size, font);
                ASSERT_EQ(labels.size(), 9u) << view.name;
                QStringList texts;
                for (const BoxLabel& label : labels)
                    texts << label.text;
                for (std::size_t a = 0; a < 3; ++a) {
                    EXPECT_TRUE(texts.contains(surface3d::BoundText(box.low[a])));
                    EXPECT_TRUE(texts.contains(surface3d::BoundText(box.high[a])));
                }
                for (std::size_t i = 0; i < labels.size(); ++i) {
                    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size))
                                    .adjusted(-1e-9, -1e-9, 1e-9, 1e-9)
                                    .contains(labels[i].rect))
                        << view.name << " " << size.width() << ": " << labels[i].text.toStdString();
                    for (std::size_t j = i + 1; j < labels.size(); ++j) {
                        // A few pixels apart, so that "2" and "-2" side by side do not read "2-2".
                        EXPECT_FALSE(labels[i].rect.adjusted(-4, -4, 4, 4).intersects(labels[j].rect))
                            << view.name << " " << size.width() << ": " << labels[i].text.toStdString()
                            << " (axis " << labels[i].axis << ") on " << labels[j].text.toStdString()
                            << " (axis " << labels[j].axis << ")";
                    }
                }
            }
        }
    }
}

TEST(BoxLabels, TheRendererDrawsEachLabelWhereItIsLaidOut) {
    surface3d::SurfaceMesh mesh;
    mesh.box = {{-2, -2, -2}, {2, 2, 2}};
    QImage image(400, 300, QImage::Format_RGB32);
    const SurfaceCamera camera;
    surface3d::SurfaceRenderer().Render(image, {&mesh, {}}, camera, 1);
    const SurfaceProjection projection(camera, mesh.box, false, image.width(), image.height(), 1);
    for (const BoxLabel& label :
         surface3d::LayOutBoxLabels(projection, mesh.box, image.size(), QGuiApplication::font())) {
        int lit = 0;
        const QRect cells = label.rect.toAlignedRect() & image.rect();
        for (int y = cells.top(); y <= cells.bottom(); ++y) {
            for (int x = cells.left(); x <= cells.right(); ++x)
                lit += qGray(image.pixel(x, y)) > 150 ? 1 : 0;
        }
        EXPECT_GT(lit, 3) << label.text.toStdString();
    }
}

}  // namespace
