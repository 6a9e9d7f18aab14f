// Settings files of sections declared as data: the one reader and writer.

#include "platform/files/declaracion_secciones.h"

#include "tests/common/entorno_prueba.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using ficheros::TipoAjuste;

// Section 1 holds a block and then a number; section 2 holds one integer. A block is a line with a
// count followed by that many lines.
const ficheros::DeclaracionSecciones& seccionesPrueba() {
    static const ficheros::DeclaracionSecciones d = [] {
        ficheros::DeclaracionSecciones r;
        r.fichero = QStringLiteral("secciones.ini");
        r.secciones = {
            {1, {{QStringLiteral("Textos"), TipoAjuste::Bloque, QString(), 0, 9}, {QStringLiteral("X"), TipoAjuste::Numero}}},
            {2, {{QStringLiteral("Estilo"), TipoAjuste::Entero, 0, 0, 3}}},
        };
        return r;
    }();
    return d;
}

TEST(FilesSecciones, WritesWhatItReadsAndKeepsALoneLineFeedInItsLine) {
    // The count 2 takes two lines: uno and dos joined by their lone line feed, and an empty one.
    // The carriage return alone after 4.5 does end its line, and the writer turns it into a full
    // CR LF.
    const QByteArray texto("[*1*]\r\n2\r\nuno\ndos\r\n\r\n4.5\r[*2*]\r\n3\r\n");
    const ficheros::LecturaSecciones r = ficheros::leeSeccionesDe(seccionesPrueba(), texto);
    EXPECT_TRUE(r.ok()) << r.aviso().toStdString();
    // Each line carries the number of its section; the header lines are not among them.
    const QList<ficheros::LineaSeccion> esperadas = {
        {QStringLiteral("2"), 1}, {QStringLiteral("uno\ndos"), 1}, {QString(), 1}, {QStringLiteral("4.5"), 1},
        {QStringLiteral("3"), 2}};
    EXPECT_EQ(r.lineas, esperadas);
    EXPECT_EQ(r.ultimaSeccion, 2);
    // The last argument is the last section written: with 1, the header and the line of section 2
    // are left out although r.lineas has them.
    EXPECT_EQ(ficheros::textoSecciones(seccionesPrueba(), r.lineas, 2),
              QByteArray("[*1*]\r\n2\r\nuno\ndos\r\n\r\n4.5\r\n[*2*]\r\n3\r\n"));
    EXPECT_EQ(ficheros::textoSecciones(seccionesPrueba(), r.lineas, 1), QByteArray("[*1*]\r\n2\r\nuno\ndos\r\n\r\n4.5\r\n"));
}

// A missing file is nothing and no message; an empty one lacks every
// section; one that is not a plain file is neither read nor written.
TEST(FilesSecciones, MissingEmptyAndNonPlainFiles) {
    const ficheros::LecturaSecciones falta = ficheros::leeSecciones(seccionesPrueba(), entorno::ruta("no_esta.ini"));
    EXPECT_FALSE(falta.existe);
    EXPECT_TRUE(falta.ok());

    const QString vacio = entorno::ruta("vacio.ini");
    {
        // The inner block closes the file, leaving it there with no bytes before it is read.
        QFile f(vacio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const ficheros::LecturaSecciones r = ficheros::leeSecciones(seccionesPrueba(), vacio);
    EXPECT_TRUE(r.existe);
    // This message names the declared file, secciones.ini, although the path read is vacio.ini;
    // the error for the FIFO below names the path's own file.
    EXPECT_EQ(r.avisos, QStringList{QStringLiteral("El fichero secciones.ini: faltan las secciones 1,2.")});

    const QString fifo = entorno::ruta("tuberia.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const ficheros::LecturaSecciones t = ficheros::leeSecciones(seccionesPrueba(), fifo);
    ASSERT_TRUE(t.error.has_value());
    EXPECT_EQ(*t.error, QStringLiteral("No se puede leer tuberia.ini: no es un fichero normal, es una tubería FIFO."));
    // A value returned by the writer is its error. Here the target itself is the FIFO, and no
    // earlier read is passed.
    EXPECT_TRUE(ficheros::grabaSecciones(seccionesPrueba(), {}, 2, fifo).has_value());
    // A read that failed is never replaced by what it gave.
    EXPECT_TRUE(ficheros::grabaSecciones(seccionesPrueba(), {}, 2, vacio, &t).has_value());
    struct stat s {};
    // Checks the name without opening it: both refused writes must have left the FIFO in place.
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &s), 0);
    EXPECT_TRUE(S_ISFIFO(s.st_mode));
}

}  // namespace
