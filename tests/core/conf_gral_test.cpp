// Conf_Gral.ini: what its getters answer, and how the records are read
// back, completed and written.

#include "tests/core/datos_prueba.h"

#include "core/ajustes/conf_gral.h"
#include "core/ajustes/frmConfGral.h"

#include <QDir>
#include <QFile>

namespace {

using prueba::CarpetaDatos;

// The file as the print statement writes it: three lines a record.
QByteArray textoFichero(const QList<Registro_Conf>& registros) {
    // Numbers get a space on both sides and the value none: {1, 2, "5"} becomes " 1 \r\n 2
    // \r\n5\r\n".
    QByteArray t;
    for (const Registro_Conf& r : registros)
        t += " " + QByteArray::number(r.Seccion) + " \r\n " + QByteArray::number(r.Elemento) + " \r\n" +
             r.Valor.toUtf8() + "\r\n";
    return t;
}

void escribeConfGral(const QByteArray& contenido) {
    QFile f(prueba::ruta(QStringLiteral("Conf_Gral.ini")));
    // A failed open leaves only this helper. The test goes on, with the failure already recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

QByteArray leeConfGral(const QString& nombre) {
    QFile f(prueba::ruta(nombre));
    // A missing file and an empty one both come back as an empty array, so a comparison with
    // expected text fails for either.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString A = ConfGral::kAutonumerico;
const QString L = ConfGral::kLibre;

class ConfGralFichero : public CarpetaDatos {};

// A missing file and a missing record are different things. With no file the defaults apply and
// repetition is allowed; with a file that lacks the record, repetition is refused and the article
// format is empty.
TEST_F(ConfGralFichero, LosGettersAnudanLoQueDiceElFichero) {
    struct Caso {
        const char* que;
        std::optional<QList<Registro_Conf>> fichero;  // none: no file
        QString formatoArticulos;
        bool repiteConceptos;
        bool repiteClientes;
        bool usaCodigoCliente;
        QString tipoCodigoCliente;
        bool repiteProveedores;
        int caja;
    };
    // Formats are strings of zeros. For articles the last digits record wins, so 5 and then 3 give
    // "000"; for clients the records add up, so 2 and 3 give "00000". Halves round to the even
    // number: 2.5 gives 2 and 3.5 gives 4. A file without client code records still answers "000",
    // because loading adds them, but one that has (2, 2) and no format record answers an empty
    // string.
    const Caso casos[] = {
        {"no file: the defaults", std::nullopt, "00000", true, true, false, "000", true, 0},
        {"free article codes", QList<Registro_Conf>{{1, 1, L}, {1, 2, "5"}}, "", false, false, false, "000", false, 0},
        {"digits 2.5 round to even", QList<Registro_Conf>{{1, 1, A}, {1, 2, "2.5"}}, "00", false, false, false, "000",
         false, 0},
        {"digits 3.5 round to even", QList<Registro_Conf>{{1, 1, A}, {1, 2, "3.5"}}, "0000", false, false, false,
         "000", false, 0},
        {"no digits record", QList<Registro_Conf>{{1, 1, A}}, "", false, false, false, "000", false, 0},
        {"format compared exactly", QList<Registro_Conf>{{1, 1, "autonumérico"}, {1, 2, "4"}}, "", false, false,
         false, "000", false, 0},
        {"the last record wins",
         QList<Registro_Conf>{{1, 1, L}, {1, 2, "5"}, {1, 1, A}, {1, 2, "3"}, {1, 3, "0"}, {1, 3, "1"}}, "000",
         false, false, false, "000", false, 0},
        {"ticked boxes refuse repetition",
         QList<Registro_Conf>{{1, 3, "1"}, {2, 1, "1"}, {2, 2, "1"}, {3, 1, "1"}}, "", false, false, true, "", false,
         0},
        {"greyed boxes refuse too, unticked allow",
         QList<Registro_Conf>{{1, 3, "2"}, {2, 1, "0"}, {2, 2, "0"}, {2, 3, A}, {2, 4, "4"}, {3, 1, "0"}}, "", false,
         true, false, "0000", true, 0},
        {"client codes: numeric value 1", QList<Registro_Conf>{{2, 2, " 1.0"}, {2, 3, A}, {2, 4, "3"}}, "", false,
         false, true, "000", false, 0},
        {"client codes: 2 is not 1", QList<Registro_Conf>{{2, 2, "2"}, {2, 3, A}, {2, 4, "3"}}, "", false, false,
         false, "000", false, 0},
        {"client digits 2.5 give two", QList<Registro_Conf>{{2, 2, "0"}, {2, 3, A}, {2, 4, "2.5"}}, "", false, false,
         false, "00", false, 0},
        {"every digits record counts", QList<Registro_Conf>{{2, 2, "0"}, {2, 3, A}, {2, 4, "2"}, {2, 4, "3"}}, "",
         false, false, false, "00000", false, 0},
        {"any free client format empties it",
         QList<Registro_Conf>{{2, 2, "0"}, {2, 3, L}, {2, 4, "3"}, {2, 3, A}}, "", false, false, false, "", false, 0},
        {"till number rounds to even", QList<Registro_Conf>{{4, 1, "2.5"}}, "", false, false, false, "000", false, 2},
        {"till number 3.5", QList<Registro_Conf>{{4, 1, "3.5"}}, "", false, false, false, "000", false, 4},
        {"till number not a number", QList<Registro_Conf>{{4, 1, "caja"}}, "", false, false, false, "000", false, 0},
    };
    for (const Caso& c : casos) {
        // Removed first, so that the case without a file does not read the one the previous case
        // wrote.
        QFile::remove(prueba::ruta(QStringLiteral("Conf_Gral.ini")));
        if (c.fichero)
            escribeConfGral(textoFichero(*c.fichero));
        // The window's getters read the file at every call.
        EXPECT_EQ(frmConfGral::Formato_Codigo_Articulos(), c.formatoArticulos) << c.que;
        EXPECT_EQ(frmConfGral::boRepite_Conceptos_Articulos(), c.repiteConceptos) << c.que;
        EXPECT_EQ(frmConfGral::boRepite_Clientes(), c.repiteClientes) << c.que;
        EXPECT_EQ(frmConfGral::Usa_Codigo_Cliente(), c.usaCodigoCliente) << c.que;
        EXPECT_EQ(frmConfGral::Tipo_Codigo_Cliente(), c.tipoCodigoCliente) << c.que;
        EXPECT_EQ(frmConfGral::boRepite_Proveedores(), c.repiteProveedores) << c.que;
        EXPECT_EQ(frmConfGral::Devuelve_N_Caja(), c.caja) << c.que;
    }
}

// A file of thousands of repeated client-digit records: the format stops at
// the longest a 16-bit counter reaches, however many records add to it.
TEST_F(ConfGralFichero, FormatoDeClienteAcotadoConRegistrosRepetidos) {
    // Without the limit, 8000 records of 32767 would ask for a string of 262,136,000 zeros.
    QList<Registro_Conf> registros = {{2, 2, "1"}, {2, 3, A}};
    for (int i = 0; i < 8000; ++i)
        registros.append({2, 4, "32767"});
    escribeConfGral(textoFichero(registros));
    EXPECT_EQ(frmConfGral::Tipo_Codigo_Cliente(), QString(32767, u'0'));

    ConfGral c;
    // The limit also holds when the sum passes it midway: 32760 + 5 is 32765, and the next 5 would
    // make 32770, so the length stays at 32767. The records are set in memory, with no file
    // involved.
    c.Registros = {{2, 3, A}, {2, 4, "32760"}, {2, 4, "5"}, {2, 4, "5"}};
    EXPECT_EQ(c.Tipo_Codigo_Cliente().size(), 32767);
}

// Loading without a file gives the defaults in memory, and it is the save that puts them on disk.
// The bytes are compared whole, so a change in order, spacing or line ends shows up here.
TEST_F(ConfGralFichero, SinFicheroSeGrabanLosOchoRegistrosEnSuOrden) {
    const ConfGral c = ConfGral::Carga_Conf_Gral();
    ASSERT_TRUE(c.Graba_Conf_Gral());
    EXPECT_EQ(leeConfGral(QStringLiteral("Conf_Gral.ini")),
              QByteArray(" 1 \r\n 1 \r\nAutonumérico\r\n 1 \r\n 2 \r\n5\r\n 1 \r\n 3 \r\n0\r\n"
                         " 2 \r\n 1 \r\n0\r\n 2 \r\n 2 \r\n0\r\n 2 \r\n 3 \r\nAutonumérico\r\n"
                         " 2 \r\n 4 \r\n3\r\n 3 \r\n 1 \r\n0\r\n"));
}

TEST_F(ConfGralFichero, UnFicheroSinCodigosDeClienteLosRecibeAlFinalYLoDemasQuedaComoEstaba) {
    // Holds an unknown pair (9, 4) and the pair (1, 2) twice. Both must survive loading and
    // saving, in their places.
    const QList<Registro_Conf> antes = {{1, 1, L}, {1, 2, "7"}, {9, 4, "desconocido"}, {3, 1, "1"}, {1, 2, "6"}};
    escribeConfGral(textoFichero(antes));
    ConfGral c = ConfGral::Carga_Conf_Gral();
    QList<Registro_Conf> esperados = antes;
    // The missing client records go after the existing ones, not into section order.
    esperados << Registro_Conf{2, 2, "0"} << Registro_Conf{2, 3, A} << Registro_Conf{2, 4, "3"};
    EXPECT_EQ(c.Registros, esperados);

    // A value for a record the file lacks is lost; the last one of a pair
    // takes the value.
    c.fija(2, 1, QStringLiteral("1"));
    c.fija(1, 2, QStringLiteral("4"));
    // (1, 2) stands at indexes 1 and 4, and only the later one changes.
    esperados[4].Valor = QStringLiteral("4");
    EXPECT_EQ(c.Registros, esperados);
    // Busca_Registro counts from 1 and answers 0 for a pair that is not there, so index 4 is
    // reported as 5. The value given for (2, 1) above added no record.
    EXPECT_EQ(c.Busca_Registro(2, 1), 0);
    EXPECT_EQ(c.Busca_Registro(1, 2), 5);

    ASSERT_TRUE(c.Graba_Conf_Gral());
    // Loading again adds nothing, since the client records are now in the file.
    EXPECT_EQ(ConfGral::Carga_Conf_Gral().Registros, esperados);
}

TEST_F(ConfGralFichero, UnRegistroCortadoPorElFinDelFicheroNoCuenta) {
    // The second record has its section and item but no value line, so it is dropped whole instead
    // of being read with an empty value. The three client records are then added after the one
    // that is left.
    escribeConfGral(" 1 \r\n 1 \r\nLibre\r\n 1 \r\n 2 \r\n");
    EXPECT_EQ(ConfGral::Carga_Conf_Gral().Registros,
              (QList<Registro_Conf>{{1, 1, L}, {2, 2, "0"}, {2, 3, A}, {2, 4, "3"}}));
}

// The accept without its window: every file in its folder, and a folder
// that cannot take them named in the answer, never passed over.
TEST_F(ConfGralFichero, AceptarSinVentanaGrabaCadaFicheroODiceCualNo) {
    // Kept because an accept can move the data folder. It is the expected folder after a failure
    // and what each round restores.
    const QString datos = confGralEstado().Ruta_Servidor();
    const struct {
        const char* que;
        QString carpeta;
        bool ok;
    } casos[] = {
        {"the same folder", datos, true},
        {"a folder that is not there", prueba::ruta(QStringLiteral("no/existe/")), false},
    };
    for (const auto& c : casos) {
        ConfGral conf = ConfGral::porDefecto();
        // Ticks the box that refuses repeated clients. The default allows them, so a refusal read
        // back below can only come from the saved file.
        conf.fija(2, 1, QStringLiteral("1"));
        documentosEnUso::Pagina pagina;
        pagina.cmbInicio = 2;
        const db::Resultado r = Acepta_Conf_Gral({conf, c.carpeta, pagina});
        EXPECT_EQ(r.ok, c.ok) << c.que;
        // Conf_Red.ini always goes to the data folder as it was.
        EXPECT_EQ(leeConfGral(ConfGral::kFicheroRed), (c.carpeta + QStringLiteral("\r\n")).toUtf8()) << c.que;
        // A failed accept keeps the data folder the run had.
        EXPECT_EQ(confGralEstado().RutaDef, c.ok ? c.carpeta : datos) << c.que;
        if (c.ok) {
            EXPECT_FALSE(ConfGral::Carga_Conf_Gral().boRepite_Clientes()) << c.que;
            EXPECT_EQ(documentosEnUso::Carga_Documentos(), pagina) << c.que;
        } else {
            // Both files meant for the missing folder must be named, so a failure on the first
            // does not hide the second.
            for (const QString& f : {ConfGral::kFichero, documentosEnUso::kFichero})
                EXPECT_TRUE(r.texto.contains(c.carpeta + f)) << r.texto.toStdString();
            EXPECT_TRUE(r.texto.startsWith(QStringLiteral("No se pudieron guardar"))) << r.texto.toStdString();
        }
        // The data folder and the working directory are state of the whole process. Both are put
        // back so that the next round and later tests start from the same place.
        confGralEstado().RutaDef = datos;
        QDir::setCurrent(datos);
    }
}

}  // namespace
