// The layout file: reading, completion, writing, the companion, the series
// copy, the restore and the print-time questions.

#include "tests/documents/diseno_prueba.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace diseno;
using prueba::leeDatos;

// The base fixture leaves two files in the data folder, ModeloConfImp.ini and ConfImp.ini; the
// file count at the end of the series test relies on that.
class FicheroDiseno : public prueba::Disenos {};

TEST_F(FicheroDiseno, ElModeloEnviadoEstaCompletoYSeReescribeIgual) {
    LineasDiseno t;
    ASSERT_TRUE(lee(QStringLiteral("ConfImpFact.ini"), t));
    // A missing layout is created from the model first.
    EXPECT_EQ(leeDatos(QStringLiteral("ConfImpFact.ini")), leeDatos(QStringLiteral("ModeloConfImp.ini")));
    EXPECT_TRUE(t.completa());
    EXPECT_EQ(t.Ultima_Seccion_Configuracion(), 8);
    // The two text blocks, of n and m lines, are the only parts that vary in size; the other 102
    // records are fixed, which is why positions all through these tests are written as n, m and an
    // offset.
    EXPECT_EQ(t.Num_Lineas_Configuracion(), t.n() + t.m() + 102);
    // Reading and writing must be exact inverses down to the bytes, or saving an untouched layout
    // would alter it.
    EXPECT_EQ(t.aTexto(QStringLiteral("0")).toUtf8(), leeDatos(QStringLiteral("ModeloConfImp.ini")));
    EXPECT_EQ(prueba::modeloEnviado().toUtf8(), leeDatos(QStringLiteral("ConfImp.ini")));
}

// Every kind's first copy of the model carries its own printed name; the
// rest of the model is copied as it is, and a shop's own file is kept.
TEST_F(FicheroDiseno, LaPrimeraCopiaDeCadaTipoLlevaSuTitulo) {
    struct Caso {
        const char *fichero, *titulo;
    };
    // Names with a suffix after the kind, such as ConfImpPresB.ini and ConfImpAlbAlb.ini, must
    // still get the title of their kind, and ConfImpACompra.ini must not be taken for a plain
    // ALBARÁN.
    const Caso casos[] = {
        {"ConfImpPres.ini", "PRESUPUESTO"},          {"ConfImpReps.ini", "ORDEN DE REPARACIÓN"},
        {"ConfImpAlb.ini", "ALBARÁN"},               {"ConfImpFact.ini", "FACTURA"},
        {"ConfImpPed.ini", "PEDIDO"},                {"ConfImpACompra.ini", "ALBARÁN DE COMPRA"},
        {"ConfImpCompras.ini", "FACTURA DE COMPRA"}, {"ConfImpPresB.ini", "PRESUPUESTO"},
        {"ConfImpAlbAlb.ini", "ALBARÁN"},            {"ConfImpTicket.ini", "TICKET"},
    };
    const LineasDiseno modelo = LineasDiseno::deTexto(prueba::modeloEnviado());
    const int titulo = modelo.indiceDe(QStringLiteral("txtTitulo"));
    for (const Caso& c : casos) {
        const QString fichero = QString::fromUtf8(c.fichero);
        LineasDiseno t;
        ASSERT_TRUE(lee(fichero, t)) << c.fichero;
        EXPECT_EQ(t.texto(titulo), QString::fromUtf8(c.titulo)) << c.fichero;
        // The expected table differs from the model in the title record alone, so comparing whole
        // tables also catches a change anywhere else. The file is then read again, to show that
        // the title was stored and not just put into the table in memory.
        LineasDiseno esperada = modelo;
        esperada.fija(titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(t, esperada) << c.fichero;
        EXPECT_EQ(LineasDiseno::deTexto(QString::fromUtf8(leeDatos(fichero))), esperada) << c.fichero;
    }
    // An empty title means that the name belongs to no kind with a printed name of its own.
    EXPECT_EQ(tituloImpreso(QStringLiteral("ConfImp.ini")), QString());
    EXPECT_EQ(tituloImpreso(QStringLiteral("Resguardo.ini")), QString());

    // The file exists before the read, so the title step for new copies must not run: NOTA stays,
    // although the name would give ALBARÁN.
    const QByteArray propio = prueba::modeloEnviado().replace(QStringLiteral("FACTURA"), QStringLiteral("NOTA")).toUtf8();
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpAlbX.ini"), propio));
    LineasDiseno t;
    ASSERT_TRUE(lee(QStringLiteral("ConfImpAlbX.ini"), t));
    EXPECT_EQ(t.texto(titulo), QStringLiteral("NOTA")) << "a shop's layout is left alone";
    EXPECT_EQ(leeDatos(QStringLiteral("ConfImpAlbX.ini")), propio);
}

// The readers take no more than a layout can hold: a file of endless
// lines, or of one endless line, reads as far as the bound and no further.
TEST_F(FicheroDiseno, LosLectoresTomanLoQueCabeEnUnDiseno) {
    QString muchas = QStringLiteral("[*1*]\r\n");
    for (int i = 0; i < 5 * kMaxLineas; ++i)
        muchas += QStringLiteral("7\r\n");
    const LineasDiseno t = LineasDiseno::deTexto(muchas);
    // The marker uses up one of the kMaxLineas lines, so one record fewer than the bound is left.
    EXPECT_EQ(t.Num_Lineas_Configuracion(), kMaxLineas - 1);
    EXPECT_FALSE(t.entera());

    const QString modelo = prueba::modeloEnviado();
    const qsizetype cabecera = modelo.indexOf(QStringLiteral("[*2*]"));
    // The long run of x is put right before the second marker, so both form a single line over the
    // limit. Reading stops at the line before it, which leaves as many records as the text cut at
    // that point.
    const LineasDiseno larga =
        LineasDiseno::deTexto(modelo.left(cabecera) + QString(kMaxLargoLinea + 1, u'x') + modelo.mid(cabecera));
    EXPECT_EQ(larga.Num_Lineas_Configuracion(), LineasDiseno::deTexto(modelo.left(cabecera)).Num_Lineas_Configuracion());
    EXPECT_FALSE(larga.entera());
    EXPECT_TRUE(LineasDiseno::deTexto(modelo).entera());

    // A file larger than any layout is not read at all, and says why.
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpFact.ini"), QByteArray(int(kMaxBytes) + 1, 'x')));
    LineasDiseno leida;
    QString error;
    EXPECT_FALSE(lee(QStringLiteral("ConfImpFact.ini"), leida, &error));
    EXPECT_EQ(error, avisoDanado(QStringLiteral("ConfImpFact.ini")));
    EXPECT_EQ(leida.Num_Lineas_Configuracion(), 0);
    // The print-time questions read nothing of it either.
    EXPECT_FALSE(Imprime_Totales_En_Vertical(QStringLiteral("ConfImpFact.ini")));
}

// A file that ends in section 6 or 7 gets the missing records added with default texts, while one
// that ends in section 5 is left as it is and still counts as complete.
TEST_F(FicheroDiseno, CompletaLosFicherosQueAcabanEnLaSeccionSeisOSiete) {
    const LineasDiseno completa = prueba::tablaCon(3, 2);
    struct Caso {
        int ultima;
        int registros;
        QStringList cola;
    };
    // With blocks of 3 and 2 lines a full table has 107 records. Sections 6, 7 and 8 hold 1, 6 and
    // 1 of them, so a file ending in section 5 has 99, one ending in 6 gains seven, and one ending
    // in 7 gains one.
    const int base = 3 + 2 + 102;
    const Caso casos[] = {
        {6, base, {"Mano de Obra", "Horas", "PVP. Hora", "%Dto", "Total", "0", "0"}},
        {7, base, {"0"}},
        {5, base - 8, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ultima);
        QString texto;
        for (int s = 1; s <= c.ultima; ++s) {
            texto += QStringLiteral("[*%1*]\r\n").arg(s);
            for (const Linea& l : completa.lineas())
                if (l.Seccion == s)
                    texto += (s == 7 ? QStringLiteral("otro") : l.Texto) + QStringLiteral("\r\n");
        }
        const LineasDiseno t = LineasDiseno::deTexto(texto);
        EXPECT_EQ(t.Num_Lineas_Configuracion(), c.registros);
        // Completion goes on to section 8 once section 6 is there, so 6 and 7 both give 8, and 5
        // stays 5.
        EXPECT_EQ(t.Ultima_Seccion_Configuracion(), std::max(c.ultima, c.ultima >= 6 ? 8 : c.ultima));
        QStringList cola;
        // Records are numbered from 1. For 107 records and a tail of seven this reads 101 to 107;
        // for an empty tail the loop does not run.
        for (int i = t.Num_Lineas_Configuracion() - int(c.cola.size()) + 1; i <= t.Num_Lineas_Configuracion(); ++i)
            cola.append(t.texto(i));
        EXPECT_EQ(cola, c.cola);
        EXPECT_TRUE(t.completa());
        // A table of five sections writes five sections.
        EXPECT_EQ(t.aTexto(QStringLiteral("0")).count(QStringLiteral("[*")), t.Ultima_Seccion_Configuracion());
    }
}

TEST_F(FicheroDiseno, SoloLasMarcasBienFormadasAbrenSeccion) {
    struct Caso {
        const char* texto;
        QStringList registros;
        int ultima;
    };
    // In order: text before the first marker is dropped; the lines after [*0*] or [*x*] are
    // skipped up to the next valid marker; a marker with a trailing blank is plain text, and an
    // empty line is a record; a lone LF stays inside its record while a lone CR ends it; the last
    // section is the highest number seen, not the latest, and a final line needs no line break.
    const Caso casos[] = {
        {"suelta\r\n[*1*]\r\na\r\n", {"1:a"}, 1},
        {"[*1*]\r\na\r\n[*0*]\r\nb\r\n[*2*]\r\nc\r\n", {"1:a", "2:c"}, 2},
        {"[*1*]\r\na\r\n[*x*]\r\nb\r\n", {"1:a"}, 1},
        {"[*1*]\r\n[*2*] \r\n\r\n", {"1:[*2*] ", "1:"}, 1},
        {"[*1*]\r\nuno\ncon LF\rdos\r\n", {"1:uno\ncon LF", "1:dos"}, 1},
        {"[*3*]\r\nx\r\n[*1*]\r\ny", {"3:x", "1:y"}, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const LineasDiseno t = LineasDiseno::deTexto(QString::fromUtf8(c.texto));
        QStringList r;
        for (const Linea& l : t.lineas())
            r.append(QString::number(l.Seccion) + u':' + l.Texto);
        EXPECT_EQ(r, c.registros);
        EXPECT_EQ(t.Ultima_Seccion_Configuracion(), c.ultima);
    }
}

// Replacing the two text blocks changes their sizes, so the stored count and every later position
// must move with them.
TEST_F(FicheroDiseno, ReconstruyeLosBloquesDeTexto) {
    const LineasDiseno t = prueba::tablaCon(3, 2);
    struct Caso {
        const char* empresa;
        const char* conformidad;
        int n, m;
    };
    // Lines are split at CR LF: a closing break adds an empty last line, so "Uno", "Dos" and a
    // break make 3, while a lone LF does not split and "A\nB" makes 1. An empty text makes no line
    // at all.
    for (const Caso& c : {Caso{"", "", 0, 0}, Caso{"Uno\r\nDos\r\n", "", 3, 0}, Caso{"A", "X\r\nY", 1, 2},
                          Caso{"A\nB", "", 1, 0}}) {
        SCOPED_TRACE(c.empresa);
        const LineasDiseno r = t.reconstruida(QString::fromUtf8(c.empresa), QString::fromUtf8(c.conformidad));
        EXPECT_EQ(r.n(), c.n);
        EXPECT_EQ(r.m(), c.m);
        // The size of the second block is itself a record, found at n + 52. With "A" and "X\r\nY"
        // that is record 53, which must hold "2"; record 58 must then equal record 60 of the
        // starting table.
        EXPECT_EQ(r.texto(c.n + 52), QString::number(c.m));
        EXPECT_TRUE(r.completa());
        // The lines after the blocks keep their text.
        EXPECT_EQ(r.texto(c.n + c.m + 55), t.texto(3 + 2 + 55));
    }
    // The empty line left by the closing break is kept as a record of the block.
    EXPECT_EQ(t.reconstruida(QStringLiteral("Uno\r\nDos\r\n"), QString()).texto(10), QString(""));
}

// Saving takes the text blocks and the print options from the Grabacion and the rest from the
// table, then writes the layout and its companion together.
TEST_F(FicheroDiseno, GrabaElFicheroYSuCompaneroSinDejarTemporales) {
    LineasDiseno t = prueba::tablaCon(1, 0);
    t.fija(t.n() + 11, QStringLiteral("PRESUPUESTO"));
    t.fija(t.n() + 12, QStringLiteral("5,2@3,97"));
    Grabacion g;
    g.empresa = QStringLiteral("Taller Pérez\r\n28,5");
    g.vertical = true;
    g.sinPrecios = true;
    QString error;
    ASSERT_TRUE(graba(QStringLiteral("ConfImpFactA.ini"), t, g, &error)) << error.toStdString();
    const QString escrito = QString::fromUtf8(leeDatos(QStringLiteral("ConfImpFactA.ini")));
    EXPECT_TRUE(escrito.contains(QStringLiteral("[*1*]\r\n\r\n10\r\n")));
    EXPECT_TRUE(escrito.contains(QStringLiteral("\r\n2\r\nTaller Pérez\r\n28.5\r\n")));
    EXPECT_TRUE(escrito.contains(QStringLiteral("PRESUPUESTO\r\n5.2@3.97\r\n")));
    EXPECT_TRUE(escrito.endsWith(QStringLiteral("[*8*]\r\n1\r\n")));
    // The first line of the companion is 1 when prices are hidden, the second is 1 when the
    // reference is shown. Muestra_Precios therefore answers the opposite of the stored flag.
    EXPECT_EQ(leeDatos(QStringLiteral("ConfImpFactA.pre")), QByteArray(" 1 \r\n 0 \r\n"));
    // graba also updates the caller's table: it came in with one company line and leaves with the
    // two that were written.
    EXPECT_EQ(t.n(), 2);
    EXPECT_TRUE(Imprime_Totales_En_Vertical(QStringLiteral("ConfImpFactA.ini")));
    EXPECT_FALSE(Muestra_Precios(QStringLiteral("ConfImpFactA.ini")));
    EXPECT_FALSE(Muestra_Referencia(QStringLiteral("ConfImpFactA.ini")));
    // A leftover temporary file would show by its leading dot.
    for (const QString& f : prueba::ficheros())
        EXPECT_FALSE(f.startsWith(u'.')) << f.toStdString();
}

// Records are found by position, so a table with one missing would shift the meaning of all that
// follow. It must be refused before the existing file is touched.
TEST_F(FicheroDiseno, NoGrabaUnaTablaQueRompeElMapaDeLineas) {
    const QByteArray antes = leeDatos(QStringLiteral("ModeloConfImp.ini"));
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpAlb.ini"), antes));
    struct Caso {
        const char* que;
        LineasDiseno tabla;
    };
    LineasDiseno corta = prueba::tablaCon(0, 0);
    LineasDiseno sinLinea;
    for (const Linea& l : corta.lineas())
        if (!(l.Seccion == 2 && l.Texto == QStringLiteral("Fecha:")))
            sinLinea.anade(l.Texto, l.Seccion);
    // The table claims all eight sections, so the refusal has to come from the missing record and
    // not from the section number.
    sinLinea.fijaUltimaSeccion(8);
    LineasDiseno vacia;
    // Each table is copied into the loop because graba may change the one it is given.
    for (LineasDiseno t : {sinLinea, vacia}) {
        QString error;
        EXPECT_FALSE(graba(QStringLiteral("ConfImpAlb.ini"), t, Grabacion{}, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(leeDatos(QStringLiteral("ConfImpAlb.ini")), antes);
    }
    // More than 255 text lines cannot be counted.
    LineasDiseno larga = prueba::tablaCon(0, 0);
    Grabacion g;
    // The closing breaks make 201 and 61 lines, 262 together. Each block alone would fit in 255,
    // so this shows that the limit is on their sum.
    g.empresa = QString(QStringLiteral("x\r\n")).repeated(200);
    g.conformidad = QString(QStringLiteral("y\r\n")).repeated(60);
    EXPECT_FALSE(graba(QStringLiteral("ConfImpAlb.ini"), larga, g));
    EXPECT_EQ(leeDatos(QStringLiteral("ConfImpAlb.ini")), antes);
}

TEST_F(FicheroDiseno, PreguntasDeImpresion) {
    struct Caso {
        const char* que;
        const char* fichero;  // nullptr: no layout file
        const char* companero;  // nullptr: no companion
        bool vertical, precios, referencia;
    };
    // Here the marker of section 8 is found even with blanks around it, unlike when a table is
    // read. Only a value of 1 turns an answer round: 1.5 does not make totals vertical, and a
    // companion holding 2 still shows prices. A missing file or line gives the defaults: not
    // vertical, prices shown, no reference.
    const Caso casos[] = {
        {"marca al final", "[*1*]\r\na\r\n[*8*]\r\n", nullptr, false, true, false},
        {"marca con blancos", "[*1*]\r\na\r\n  [*8*] \r\n 1 \r\n", " 2 \r\n", true, true, false},
        {"cero", "[*8*]\r\n0\r\n", " 1 \r\n", false, false, false},
        {"una línea", "[*8*]\r\n1.5\r\n", " 0 \r\n", false, true, false},
        {"referencia", "[*1*]\r\n", " 0 \r\n 1 \r\n", false, true, true},
        {"sin fichero", nullptr, nullptr, false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Files of the previous case would otherwise answer for a case that has none. The result
        // is not checked because there may be nothing to remove.
        QFile::remove(prueba::ruta(QStringLiteral("ConfImpPed.ini")));
        QFile::remove(prueba::ruta(QStringLiteral("ConfImpPed.pre")));
        if (c.fichero) {
            ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpPed.ini"), c.fichero));
        }
        if (c.companero) {
            ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpPed.pre"), c.companero));
        }
        EXPECT_EQ(Imprime_Totales_En_Vertical(QStringLiteral("ConfImpPed.ini")), c.vertical);
        EXPECT_EQ(Muestra_Precios(QStringLiteral("ConfImpPed.ini")), c.precios);
        EXPECT_EQ(Muestra_Referencia(QStringLiteral("ConfImpPed.ini")), c.referencia);
    }
    EXPECT_EQ(nombreCompanero(QStringLiteral("ConfImpFactA.ini")), QStringLiteral("ConfImpFactA.pre"));
}

TEST_F(FicheroDiseno, FicheroDeUnaSerie) {
    QString error;
    // An empty series means the base layout itself; asking for its name must not create the file.
    EXPECT_EQ(Fichero_Serie(QStringLiteral("ConfImpFact.ini"), QString(""), &error), QStringLiteral("ConfImpFact.ini"));
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("ConfImpFact.ini"))));
    // Without its extension the base name is refused, and the answer is an empty name.
    EXPECT_EQ(Fichero_Serie(QStringLiteral("ConfImpFact"), QStringLiteral("A")), QString(""));

    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpFact.ini"), "[*1*]\r\nbase\r\n"));
    EXPECT_EQ(Fichero_Serie(QStringLiteral("ConfImpFact.ini"), QStringLiteral("A")), QStringLiteral("ConfImpFactA.ini"));
    EXPECT_EQ(leeDatos(QStringLiteral("ConfImpFactA.ini")), QByteArray("[*1*]\r\nbase\r\n"));
    // The base has no companion, so none may appear for the series.
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("ConfImpFactA.pre"))));

    // An existing series layout is never replaced.
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpFactB.ini"), "propio"));
    EXPECT_EQ(Fichero_Serie(QStringLiteral("ConfImpFact.ini"), QStringLiteral("B")), QStringLiteral("ConfImpFactB.ini"));
    EXPECT_EQ(leeDatos(QStringLiteral("ConfImpFactB.ini")), QByteArray("propio"));

    // A stored series that cannot be part of a file name is refused.
    for (const char* mala : {"../x", "a/b", "..", "c:d"}) {
        SCOPED_TRACE(mala);
        // Cleared on each turn, so that a message left by one series cannot pass for the next.
        error.clear();
        EXPECT_EQ(Fichero_Serie(QStringLiteral("ConfImpFact.ini"), QLatin1String(mala), &error), QString(""));
        EXPECT_FALSE(error.isEmpty());
    }
    // The count also proves that the refused series left no file behind.
    EXPECT_EQ(prueba::ficheros().size(), 5);  // the two models, base, A, B
}

TEST_F(FicheroDiseno, RestauraLaConfiguracionInicialYAvisaSiNoPuede) {
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpReps.ini"), "propio"));
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpReps.pre"), " 1 \r\n"));
    QString error;
    ASSERT_TRUE(Restaura_Configuracion_Inicial(QStringLiteral("ConfImpReps.ini"), &error));
    // The restore copies ConfImp.ini byte for byte, without putting in the title that a first copy
    // of the model gets. The companion stays as it was, so the price setting outlives a restore.
    EXPECT_EQ(leeDatos(QStringLiteral("ConfImpReps.ini")), leeDatos(QStringLiteral("ConfImp.ini")));
    EXPECT_EQ(leeDatos(QStringLiteral("ConfImpReps.pre")), QByteArray(" 1 \r\n"));

    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpReps.ini"), "propio"));
    // With the source gone the restore must fail before it touches the shop's file, and the error
    // must name the file that is missing.
    ASSERT_TRUE(QFile::remove(prueba::ruta(QStringLiteral("ConfImp.ini"))));
    EXPECT_FALSE(Restaura_Configuracion_Inicial(QStringLiteral("ConfImpReps.ini"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("ConfImp.ini")));
    EXPECT_EQ(leeDatos(QStringLiteral("ConfImpReps.ini")), QByteArray("propio"));
}

TEST_F(FicheroDiseno, SinModeloNoHayTablaYSeDiceElMotivo) {
    ASSERT_TRUE(QFile::remove(prueba::ruta(QStringLiteral("ModeloConfImp.ini"))));
    // Starts filled, so the zeros below prove that a failed read empties the table and leaves no
    // old records in it.
    LineasDiseno t = prueba::tablaCon(1, 1);
    QString error;
    EXPECT_FALSE(lee(QStringLiteral("ConfImpPres.ini"), t, &error));
    EXPECT_EQ(t.Num_Lineas_Configuracion(), 0);
    EXPECT_EQ(t.Ultima_Seccion_Configuracion(), 0);
    EXPECT_TRUE(error.contains(QStringLiteral("ModeloConfImp.ini")));
    EXPECT_FALSE(lee(QStringLiteral("../ConfImpPres.ini"), t, &error));
}

}  // namespace

namespace {

// The model as a text with one change: `viejo` (its first occurrence)
// replaced by `nuevo`.
QString modeloCon(const QString& viejo, const QString& nuevo) {
    QString t = prueba::modeloEnviado();
    const qsizetype i = t.indexOf(viejo);
    // A text that is not found gives an empty string, which the caller checks for, so a case
    // cannot run by mistake on an unchanged model.
    return i < 0 ? QString() : t.replace(i, viejo.size(), nuevo);
}

// The model with its section `s` (marker and lines) moved after section `t`.
QString modeloConSeccionTrasOtra(int s, int t) {
    // Section s must come before t. Each stretch runs from its marker to the next one, or to the
    // end for the last. For 6 and 7 the result is everything before 6, then 7, then 6, then 8.
    const QString m = prueba::modeloEnviado();
    const auto tramo = [&m](int k) {
        const qsizetype a = m.indexOf(QStringLiteral("[*%1*]").arg(k));
        const qsizetype b = m.indexOf(QStringLiteral("[*%1*]").arg(k + 1));
        return std::pair{a, b < 0 ? m.size() : b};
    };
    const auto [a, b] = tramo(s);
    const auto [c, d] = tramo(t);
    return m.left(a) + m.mid(b, d - b) + m.mid(a, b - a) + m.mid(d);
}

}  // namespace

// The shipped layouts fit their declaration: a layout read from them says
// nothing, whatever its kind.
TEST_F(FicheroDiseno, LosDisenosEnviadosSeLeenSinAvisos) {
    for (const char* f : {"ConfImpFact.ini", "ConfImpReps.ini", "ConfImp.ini", "ModeloConfImp.ini"}) {
        LineasDiseno t;
        QString error;
        // Starts with an entry so that an empty list at the end proves that lee clears it.
        QStringList avisos{QStringLiteral("sin leer")};
        ASSERT_TRUE(lee(QLatin1String(f), t, &error, &avisos)) << f;
        EXPECT_EQ(avisos, QStringList()) << f;
        EXPECT_TRUE(t.entera()) << f;
    }
}

// What does not fit the layout is said, naming the file, the section and
// the line, and the table read is what it always was: the file holds it,
// the designer shows it, the print refuses it when it is not whole.
TEST_F(FicheroDiseno, LoQueNoEncajaEnElDisenoSeDiceSinCambiarLoLeido) {
    // With their closing breaks these give 151 and 111 lines, the 262 that the warning has to
    // name.
    QString empresaLarga, conformidadLarga;
    for (int i = 0; i < 150; ++i)
        empresaLarga += QStringLiteral("E\r\n");
    for (int i = 0; i < 110; ++i)
        conformidadLarga += QStringLiteral("C\r\n");
    QString muchas = QStringLiteral("[*1*]\r\n");
    for (int i = 0; i < 2 * kMaxLineas; ++i)
        muchas += QStringLiteral("7\r\n");
    const QString modelo = prueba::modeloEnviado();
    const qsizetype cabecera = modelo.indexOf(QStringLiteral("[*2*]"));
    const LineasDiseno t0 = LineasDiseno::deTexto(modelo);
    // The first record of section 6, which the warning calls Combo1.
    const int estilo = t0.n() + t0.m() + 95;
    QString conEstilo = modelo;
    {
        // Three values that do not fit, set in the order of sections 6, 5 and 4; the warnings
        // expected for them are listed from section 4 to 6.
        LineasDiseno t = t0;
        t.fija(estilo, QStringLiteral("7"));
        t.fija(t.indiceDe(QStringLiteral("chBase")), QStringLiteral("2"));
        t.fija(t.indiceDe(QStringLiteral("txtLinIniX")), QStringLiteral("abc"));
        conEstilo = t.aTexto(QStringLiteral("0"));
    }
    // Each text ends with a line break, so each has a last empty line.
    QString empresa = modelo;
    {
        LineasDiseno t = t0.reconstruida(empresaLarga, conformidadLarga);
        empresa = t.aTexto(QStringLiteral("0"));
    }
    struct Caso {
        const char* que;
        QString texto;
        QStringList avisos;
    };
    // One slip can give two warnings: without its marker, section 4 runs on into section 3, which
    // gets too long while 4 is missing. One extra line in section 4 makes 17 where 16 are due, so
    // no line can be matched to its field and only the count is reported.
    const Caso casos[] = {
        {"sin marca", modeloCon(QStringLiteral("[*4*]\r\n"), QString()),
         {"El fichero ConfImpFact.ini, sección 3: tiene ", "El fichero ConfImpFact.ini: falta la sección 4."}},
        {"marca repetida", modeloCon(QStringLiteral("[*5*]"), QStringLiteral("[*4*]")),
         {"la sección 4 aparece otra vez.", "falta la sección 5."}},
        {"fuera de orden", modeloConSeccionTrasOtra(6, 7), {"la sección 6 va después de la 7."}},
        {"sección larga", modeloCon(QStringLiteral("[*4*]\r\n"), QStringLiteral("[*4*]\r\n9\r\n")),
         {"El fichero ConfImpFact.ini, sección 4: tiene 17 líneas y ha de tener 16; no se puede saber qué es cada una."}},
        {"fuera de intervalo", conEstilo,
         {"El fichero ConfImpFact.ini, sección 4, línea 1 (txtLinIniX): «abc» no es un número.",
          "El fichero ConfImpFact.ini, sección 5, línea 3 (chBase): «2» ha de estar entre 0 y 1.",
          "El fichero ConfImpFact.ini, sección 6, línea 1 (Combo1): «7» ha de estar entre 0 y 3."}},
        {"textos largos", empresa,
         {"El fichero ConfImpFact.ini: sus textos tienen 262 líneas y pueden tener como mucho 255."}},
        {"antes de la primera", QStringLiteral("suelta\r\n") + modelo,
         {"El fichero ConfImpFact.ini, línea 1: está antes de la primera sección y no se lee."}},
        {"marca de nada", modeloCon(QStringLiteral("[*7*]"), QStringLiteral("[*x*]")),
         {"línea ", ": «[*x*]» no es la marca de ninguna sección; sus líneas no se leen."}},
        {"sección ajena", modelo + QStringLiteral("[*9*]\r\n1\r\n"), {"la sección 9 no es de este fichero."}},
        {"acaba en la cinco", modelo.left(modelo.indexOf(QStringLiteral("[*6*]"))),
         {"El fichero ConfImpFact.ini: faltan las secciones 6,7,8."}},
        {"demasiadas líneas", muchas, {"El fichero ConfImpFact.ini pasa de 400 líneas: se lee hasta ahí."}},
        {"línea larga", modelo.left(cabecera) + QString(kMaxLargoLinea + 1, u'x') + modelo.mid(cabecera),
         {"pasa de 4000 caracteres; se lee hasta la línea anterior."}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ASSERT_FALSE(c.texto.isEmpty());
        const QByteArray bytes = c.texto.toUtf8();
        ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpFact.ini"), bytes));
        LineasDiseno t;
        QString error;
        QStringList avisos;
        // Misfits are warnings, not errors: the read must still succeed.
        ASSERT_TRUE(lee(QStringLiteral("ConfImpFact.ini"), t, &error, &avisos)) << error.toStdString();
        const QString todos = avisos.join(u'\n');
        // The expected texts are searched as fragments in all the warnings joined, so a case can
        // leave out a line number, and further warnings do not make it fail.
        for (const QString& a : c.avisos)
            EXPECT_TRUE(todos.contains(a)) << todos.toStdString() << "\n  lacks: " << a.toStdString();
        // What is read and the file itself stay as they were.
        EXPECT_EQ(t, LineasDiseno::deTexto(c.texto));
        EXPECT_EQ(leeDatos(QStringLiteral("ConfImpFact.ini")), bytes);
    }
}

// A layout name that is a FIFO, a folder or a link that leads nowhere is
// neither read (a FIFO would hang the read), nor made from the model, nor
// written, nor restored over: it is still what it was.
TEST_F(FicheroDiseno, UnDisenoQueNoEsUnFicheroNormalNoSeLeeNiSeReemplaza) {
    const QString fichero = QStringLiteral("ConfImpFact.ini");
    const QByteArray ruta = QFile::encodeName(prueba::ruta(fichero));
    const auto queEs = [&ruta] {
        struct stat s {};
        // lstat looks at the link itself, where stat would follow it and fail on a broken one. The
        // answer is 0 when nothing has that name.
        return ::lstat(ruta.constData(), &s) == 0 ? s.st_mode & S_IFMT : 0;
    };
    struct Caso {
        const char* que;
        std::function<bool()> crea;
        mode_t tipo;
        const char* motivo;
    };
    // Each entry is made only when its turn comes, since all three use the same path.
    const Caso casos[] = {
        {"fifo", [&] { return ::mkfifo(ruta.constData(), 0600) == 0; }, S_IFIFO, "es una tubería FIFO"},
        {"carpeta", [&] { return ::mkdir(ruta.constData(), 0700) == 0; }, S_IFDIR, "es una carpeta"},
        {"enlace roto", [&] { return ::symlink("no_esta.ini", ruta.constData()) == 0; }, S_IFLNK,
         "es un enlace que no lleva a ningún fichero"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ASSERT_TRUE(c.crea());
        LineasDiseno t;
        QString error;
        EXPECT_FALSE(lee(fichero, t, &error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.motivo))) << error.toStdString();
        EXPECT_EQ(t.Num_Lineas_Configuracion(), 0);
        EXPECT_EQ(queEs(), c.tipo);

        // A whole, valid table, so that only the kind of thing found at the path can be the reason
        // for the refusal.
        LineasDiseno tabla = LineasDiseno::deTexto(prueba::modeloEnviado());
        error.clear();
        EXPECT_FALSE(graba(fichero, tabla, Grabacion{}, &error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.motivo))) << error.toStdString();
        EXPECT_EQ(queEs(), c.tipo);

        error.clear();
        EXPECT_FALSE(Restaura_Configuracion_Inicial(fichero, &error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.motivo))) << error.toStdString();
        EXPECT_EQ(queEs(), c.tipo);

        EXPECT_FALSE(Imprime_Totales_En_Vertical(fichero));
        // A folder needs rmdir and the others unlink. The path has to be free again, or the next
        // case could not create its own entry.
        ASSERT_EQ(c.tipo == S_IFDIR ? ::rmdir(ruta.constData()) : ::unlink(ruta.constData()), 0);
    }
}
