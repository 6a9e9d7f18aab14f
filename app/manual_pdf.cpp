// Turns the user manual's source (HTML) into the Manual.pdf that ships
// beside the program: ostrevane-manual SOURCE.html OUT.pdf. Run by the
// build on Qt's offscreen platform; it needs no display.

#include <QFile>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s MANUAL.html Manual.pdf\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFile fuente(QString::fromLocal8Bit(argv[1]));
    if (!fuente.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "No se puede leer %s\n", argv[1]);
        return 1;
    }
    QTextDocument documento;
    documento.setHtml(QString::fromUtf8(fuente.readAll()));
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
