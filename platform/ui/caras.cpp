#include "platform/ui/caras.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QtEndian>

namespace ui {

const QList<Cara>& caras() {
    // Digit advances of the named faces (units per em 2048): Arial 1139,
    // Courier New and Lucida Console 1229/1234, Times New Roman 1024,
    // Calibri 1038, Cambria 959, Tahoma 1118, Verdana 1303, Arial Black
    // 1366, MS Sans Serif (drawn as Microsoft Sans Serif) 1139.
    static const QList<Cara> tabla = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), true, false,
         QStringLiteral("fonts-liberation"), 5.562},
        {QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"), true, false,
         QStringLiteral("fonts-liberation"), 5.562},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), true, false,
         QStringLiteral("fonts-liberation"), 6.001},
        {QStringLiteral("Courier"), QStringLiteral("Liberation Mono"), true, false,
         QStringLiteral("fonts-liberation"), 6.001},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), true, false,
         QStringLiteral("fonts-liberation"), 5.0},
        {QStringLiteral("Times"), QStringLiteral("Liberation Serif"), true, false,
         QStringLiteral("fonts-liberation"), 5.0},
        {QStringLiteral("Calibri"), QStringLiteral("Carlito"), true, false,
         QStringLiteral("fonts-crosextra-carlito"), 5.068},
        {QStringLiteral("Cambria"), QStringLiteral("Caladea"), true, false,
         QStringLiteral("fonts-crosextra-caladea"), 4.682},
        {QStringLiteral("Tahoma"), QStringLiteral("Tahoma"), true, false, QStringLiteral("fonts-wine"), 5.459},
        // No twin: DejaVu Sans (Bitstream Vera) has Verdana's proportions,
        // its digits to the unit.
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), false, false,
         QStringLiteral("fonts-dejavu-core"), 6.362},
        // The heaviest wide face at hand: DejaVu Sans Bold is 4 % wider,
        // Liberation Sans Bold 17 % narrower.
        {QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans"), false, true,
         QStringLiteral("fonts-dejavu-core"), 6.670},
        // Windows draws it with Microsoft Sans Serif, which has Arial's widths.
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), false, false,
         QStringLiteral("fonts-liberation"), 5.562},
        {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), false, false,
         QStringLiteral("fonts-liberation"), 5.562},
        // Monospaced at 0.6 em like Liberation Mono; DejaVu Sans Mono has its
        // tall lower case.
        {QStringLiteral("Lucida Console"), QStringLiteral("DejaVu Sans Mono"), false, false,
         QStringLiteral("fonts-dejavu-core"), 6.025},
    };
    return tabla;
}

const Cara* caraDe(const QString& nombre) {
    for (const Cara& c : caras())
        if (nombre.compare(c.nombre, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QStringList familiasDe(const QString& nombre) {
    QStringList familias{nombre};
    if (const Cara* c = caraDe(nombre); c && c->debian.compare(nombre, Qt::CaseInsensitive) != 0)
        familias << c->debian;
    return familias;
}

QByteArray negritaSintetica(QByteArray datos) {
    // The table directory: its count at 4, then 16 bytes a table (tag,
    // checksum, offset, length). FreeType does not check the checksums.
    auto* b = reinterpret_cast<uchar*>(datos.data());
    const qsizetype n = datos.size();
    if (n < 12) return {};
    const int tablas = qFromBigEndian<quint16>(b + 4);
    if (12 + 16 * qsizetype(tablas) > n) return {};
    bool hecho = false;
    for (int i = 0; i < tablas; ++i) {
        const uchar* e = b + 12 + 16 * i;
        const qsizetype inicio = qFromBigEndian<quint32>(e + 8), largo = qFromBigEndian<quint32>(e + 12);
        if (inicio > n || largo > n - inicio) return {};
        const QByteArrayView etiqueta(reinterpret_cast<const char*>(e), 4);
        if (etiqueta == "head" && largo >= 46) {
            uchar* estilo = b + inicio + 44;  // macStyle: bit 0 bold
            qToBigEndian<quint16>(qFromBigEndian<quint16>(estilo) & ~1u, estilo);
        } else if (etiqueta == "OS/2" && largo >= 64) {
            qToBigEndian<quint16>(600, b + inicio + 4);  // usWeightClass
            uchar* seleccion = b + inicio + 62;         // fsSelection: bit 5 bold
            qToBigEndian<quint16>(qFromBigEndian<quint16>(seleccion) & ~0x20u, seleccion);
            hecho = true;
        }
    }
    return hecho ? datos : QByteArray();
}

void instalaCaras() {
    // Wine's faces are in a folder of Wine's own, outside fontconfig's list.
    // Wine's Tahoma Bold has the bold widths but the regular outlines (Wine
    // draws it emboldened): told as a face of weight 600 that does not call
    // itself bold, Qt draws it emboldened too, with its own widths.
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
        const QString regular = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
        if (QFile::exists(regular)) (void)QFontDatabase::addApplicationFont(regular);
        QFile negrita(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"));
        if (negrita.open(QIODevice::ReadOnly) && negrita.size() < (16 << 20))
            if (const QByteArray datos = negritaSintetica(negrita.readAll()); !datos.isEmpty())
                (void)QFontDatabase::addApplicationFontFromData(datos);
    }
    for (const Cara& c : caras())
        if (c.debian.compare(c.nombre, Qt::CaseInsensitive) != 0)
            QFont::insertSubstitution(c.nombre, c.debian);
}

}  // namespace ui
