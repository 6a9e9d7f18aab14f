// Makes the user manual that ships beside the program:
//   ostrevane-manual SOURCE.html OUT.pdf [PICTURES_FOLDER]
// The source is HTML; each <img src="NAME"> is the picture of one window,
// drawn by this run from a demonstration shop (manual_fotos.h), and the
// whole is written by Qt's PDF writer. Run by the build on Qt's offscreen
// platform, on a screen of 1024x768 as a shop's smallest; it needs no
// display. With PICTURES_FOLDER the pictures are also kept there as PNG.

#include "app/manual_fotos.h"
#include "platform/ports/puertos.h"
#include "platform/vb/fechas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

namespace {

// The offscreen platform's screen: 1024x768 at 96 dpi, whatever the
// machine has.
bool fijaPantalla(const QString& carpeta) {
    const QString ruta = QDir(carpeta).filePath(QStringLiteral("pantalla.json"));
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(R"({"screens": [{"name": "manual", "x": 0, "y": 0, "width": 1024, "height": 768,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + ruta).toLocal8Bit());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "uso: %s MANUAL.html Manual.pdf [CARPETA_FOTOS]\n", argv[0]);
        return 2;
    }
    vb::zonaHorariaLeidaUnaVez();
    puertos::ignoraTuberiaRota();
    QTemporaryDir temporal;
    if (!temporal.isValid() || !fijaPantalla(temporal.path())) {
        std::fprintf(stderr, "No se puede crear una carpeta temporal\n");
        return 1;
    }
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QApplication app(argc, argv);
    QFile fuente(QString::fromLocal8Bit(argv[1]));
    if (!fuente.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "No se puede leer %s\n", argv[1]);
        return 1;
    }
    const QString html = QString::fromUtf8(fuente.readAll());

    const QString tienda = QDir(temporal.path()).filePath(QStringLiteral("tienda"));
    QDir().mkpath(tienda);
    manual::Fotos fotos;
    QString error;
    if (!manual::haceFotos(tienda, &fotos, &error)) {
        std::fprintf(stderr, "No se pudo preparar la tienda de ejemplo: %s\n", qPrintable(error));
        return 1;
    }
    for (const QString& a : fotos.avisos)
        std::fprintf(stderr, "aviso: %s\n", qPrintable(a));
    if (argc == 4) {
        QDir().mkpath(QString::fromLocal8Bit(argv[3]));
        for (auto i = fotos.imagenes.cbegin(); i != fotos.imagenes.cend(); ++i)
            i.value().save(QDir(QString::fromLocal8Bit(argv[3])).filePath(i.key() + QStringLiteral(".png")));
    }

    // Every picture the text asks for must have been drawn: a window that
    // no longer opens stops the build rather than leaving a hole.
    QTextDocument documento;
    bool faltan = false;
    static const QRegularExpression kImagen(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
    for (auto m = kImagen.globalMatch(html); m.hasNext();) {
        const QString nombre = m.next().captured(1);
        const auto img = fotos.imagenes.constFind(nombre);
        if (img == fotos.imagenes.cend()) {
            std::fprintf(stderr, "Falta la imagen de la ventana «%s»\n", qPrintable(nombre));
            faltan = true;
            continue;
        }
        documento.addResource(QTextDocument::ImageResource, QUrl(nombre), *img);
    }
    if (faltan)
        return 1;
    documento.setHtml(html);
    const QString salida = QString::fromLocal8Bit(argv[2]);
    {
        QPdfWriter pdf(salida);
        pdf.setTitle(QStringLiteral("Ostrevane: manual del usuario"));
        pdf.setCreator(QStringLiteral("Ostrevane"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                      QPageLayout::Millimeter));
        pdf.setResolution(300);
        documento.print(&pdf);
    }
    QFile hecho(salida);
    if (!hecho.open(QIODevice::ReadOnly) || !hecho.read(5).startsWith("%PDF")) {
        std::fprintf(stderr, "No se ha podido escribir %s\n", argv[2]);
        return 1;
    }
    return 0;
}
