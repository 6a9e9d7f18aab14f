// Settings files of records declared as data: the one reader and the one
// writer of records.

#include "platform/files/declaracion_registros.h"

#include "tests/common/entorno_prueba.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using ficheros::CampoRegistro;
using ficheros::DeclaracionRegistros;
using ficheros::FormaRegistro;
using ficheros::TipoAjuste;

// Sets just the members given here. A range or a list of admitted values is added by the caller on
// the returned copy. With no default given, a missing or refused value reads back as an invalid
// QVariant.
CampoRegistro campoPrueba(const char* nombre, TipoAjuste tipo, QVariant defecto = {}, bool obligatorio = false) {
    CampoRegistro c;
    c.campo = QString::fromUtf8(nombre);
    c.tipo = tipo;
    c.defecto = defecto;
    c.obligatorio = obligatorio;
    return c;
}

// A record here is one line of items split by commas, such as "a, b",2,4. The declaration is built
// on the first call and lives until the program ends, so the cases can hold its address.
const DeclaracionRegistros& declaracionItems() {
    static const DeclaracionRegistros d = [] {
        DeclaracionRegistros r;
        r.fichero = QStringLiteral("items.ini");
        CampoRegistro cuantos = campoPrueba("Cuantos", TipoAjuste::Entero, 5);
        // Both limits are accepted values. The default 5 lies inside them and replaces what is
        // refused, so 11 reads as 5 with a message.
        cuantos.minimo = 1;
        cuantos.maximo = 10;
        CampoRegistro paso = campoPrueba("Paso", TipoAjuste::Entero);
        // A list instead of a range: 3 lies between 2 and 4 and is still refused. There is no
        // default, so the field is then left without a value.
        paso.admitidos = {2, 4};
        r.campos = {campoPrueba("Nombre", TipoAjuste::Item, {}, true), cuantos, paso};
        // The fourth line of a file is dropped silently: a, b, c, d gives three records and ok()
        // stays true.
        r.maximo = 3;
        return r;
    }();
    return d;
}

// In this form each field takes a whole line, so a group is two lines: Uno and then 1 give Titulo
// and Tipo.
const DeclaracionRegistros& declaracionGrupos() {
    static const DeclaracionRegistros d = [] {
        DeclaracionRegistros r;
        r.fichero = QStringLiteral("grupos.txt");
        r.forma = FormaRegistro::Lineas;
        CampoRegistro tipo = campoPrueba("Tipo", TipoAjuste::Entero, 0);
        // The range of a signed 16-bit integer; 40000 falls outside it and reads as the default 0.
        tipo.minimo = -32768;
        tipo.maximo = 32767;
        r.campos = {campoPrueba("Titulo", TipoAjuste::Texto, QString()), tipo};
        // A group whose first line is blank ends the records, whatever its second line holds: zz
        // after the blank raises no message. A blank second line ends nothing; it is just an empty
        // Tipo.
        r.finEnVacio = true;
        return r;
    }();
    return d;
}

// One row of the table. A registro of -1 skips the look at a value, for texts that give no record.
struct CasoRegistros {
    const char* nombre;
    const DeclaracionRegistros* d;
    QByteArray bytes;
    int registros;       // records read
    int registro;        // the record looked at, from 0
    const char* campo;
    QVariant esperado;   // its value (invalid: none)
    const char* aviso;   // part of the messages; "" for none
};

class FilesRegistrosCasos : public ::testing::TestWithParam<CasoRegistros> {};

TEST_P(FilesRegistrosCasos, ReadsTheRecords) {
    const CasoRegistros& c = GetParam();
    const ficheros::LecturaRegistros l = ficheros::leeRegistrosDe(*c.d, c.bytes);
    // Has to stop the test on a wrong count, since at() below needs the index to exist.
    ASSERT_EQ(l.registros.size(), c.registros) << c.nombre << " " << l.aviso().toStdString();
    if (c.registro >= 0) {
        EXPECT_EQ(l.registros.at(c.registro).valores.valor(QString::fromUtf8(c.campo)), c.esperado) << c.nombre;
    }
    // A row that expects a message also requires ok() to be false, and a row without one requires
    // it to be true, so an unexpected message fails the test too.
    if (*c.aviso) {
        EXPECT_TRUE(l.aviso().contains(QString::fromUtf8(c.aviso))) << c.nombre << ": " << l.aviso().toStdString();
        EXPECT_FALSE(l.ok()) << c.nombre;
    } else {
        EXPECT_TRUE(l.ok()) << c.nombre << ": " << l.aviso().toStdString();
    }
}

// Expected where a field has neither an accepted value nor a default. It does not compare equal to
// 0, so a Paso wrongly read as 0 would be noticed.
const QVariant kNada;

INSTANTIATE_TEST_SUITE_P(
    Casos, FilesRegistrosCasos,
    ::testing::Values(
        CasoRegistros{"vacío", &declaracionItems(), "", 0, -1, "", kNada, ""},
        CasoRegistros{"líneas en blanco", &declaracionItems(), "\r\n  \r\n\"a\",3\r\n", 1, 0, "Cuantos", 3, ""},
        CasoRegistros{"item que falta: su defecto", &declaracionItems(), "\"a\"\r\n", 1, 0, "Cuantos", 5, ""},
        CasoRegistros{"texto entre comillas con coma", &declaracionItems(), "\"a, b\",2\r\n", 1, 0, "Nombre",
                      QStringLiteral("a, b"), ""},
        CasoRegistros{"cifra inicial como Val", &declaracionItems(), "a,6abc\r\n", 1, 0, "Cuantos", 6, ""},
        CasoRegistros{"fuera de intervalo", &declaracionItems(), "a,1\r\nb,11\r\n", 2, 1, "Cuantos", 5,
                      "items.ini, línea 2 (Cuantos): «11» ha de estar entre 1 y 10."},
        CasoRegistros{"no es número", &declaracionItems(), "a,x\r\n", 1, 0, "Cuantos", 5,
                      "línea 1 (Cuantos): «x» no es un número"},
        CasoRegistros{"desborda", &declaracionItems(), "a,1e400\r\n", 1, 0, "Cuantos", 5, "ha de estar entre"},
        CasoRegistros{"no admitido", &declaracionItems(), "a,2,3\r\n", 1, 0, "Paso", kNada,
                      "línea 1 (Paso): «3» no es uno de 2, 4"},
        CasoRegistros{"admitido", &declaracionItems(), "a,2,4\r\n", 1, 0, "Paso", 4, ""},
        CasoRegistros{"obligatorio vacío", &declaracionItems(), "\"\",2\r\n", 1, 0, "Nombre", kNada,
                      "línea 1 (Nombre): está vacío"},
        CasoRegistros{"datos de más", &declaracionItems(), "a,2,4,9\r\n", 1, 0, "Paso", 4, "tiene más de 3 datos"},
        CasoRegistros{"coma final", &declaracionItems(), "a,2,4,\r\n", 1, 0, "Paso", 4, ""},
        CasoRegistros{"como mucho tres", &declaracionItems(), "a\r\nb\r\nc\r\nd\r\n", 3, 2, "Nombre",
                      QStringLiteral("c"), ""},
        CasoRegistros{"grupos", &declaracionGrupos(), "Uno\r\n1\r\nDos\r\n2\r\n", 2, 1, "Tipo", 2, ""},
        CasoRegistros{"grupo cortado", &declaracionGrupos(), "Uno\r\n1\r\nDos\r\n", 2, 1, "Tipo", 0, ""},
        CasoRegistros{"línea en blanco dentro", &declaracionGrupos(), "Uno\r\n\r\n1\r\n", 2, 1, "Titulo",
                      QStringLiteral("1"), ""},
        CasoRegistros{"grupo mal: su defecto, los otros cuentan", &declaracionGrupos(),
                      "Uno\r\nx\r\nDos\r\n40000\r\n", 2, 0, "Tipo", 0, "grupos.txt, línea 2 (Tipo): «x» no es"},
        CasoRegistros{"línea del grupo que no cabe", &declaracionGrupos(), "Uno\r\n1\r\nDos\r\n40000\r\n", 2, 1,
                      "Tipo", 0, "línea 4 (Tipo): «40000» ha de estar entre -32768 y 32767"},
        CasoRegistros{"fin en vacío", &declaracionGrupos(), "Uno\r\n1\r\n\r\nzz\r\nA=1\r\n", 1, 0, "Titulo",
                      QStringLiteral("Uno"), ""}));

TEST(FilesRegistros, TheEndGroupKeepsWhatFollowsAndTheWriterGivesItBack) {
    // After Uno and 1 come two blank lines, which are the end group, one line for each field. What
    // follows is kept line by line, including the blank between A=1 and B = x and the spaces
    // around the equals sign. The writer puts the end group back itself, so resto must not contain
    // it.
    const QByteArray texto = "Uno\r\n1\r\n\r\n\r\nA=1\r\n\r\nB = x\r\n";
    const ficheros::LecturaRegistros l = ficheros::leeRegistrosDe(declaracionGrupos(), texto);
    EXPECT_EQ(l.resto, (QStringList{QStringLiteral("A=1"), QString(), QStringLiteral("B = x")}));
    QList<ficheros::ValoresAjustes> registros;
    for (const ficheros::RegistroLeido& r : l.registros)
        registros.append(r.valores);
    EXPECT_EQ(ficheros::textoRegistros(declaracionGrupos(), registros, l.resto), texto);
}

TEST(FilesRegistros, TheWriterWritesItemsAsTheReaderReadsThem) {
    // Already in the form the writer gives: texts quoted even without a comma inside, numbers
    // bare. The second record has no Paso, and the writer must end its line after 7 with no comma
    // left over.
    const QByteArray texto = "\"a, b\",2,4\r\n\"c\",7\r\n";
    const ficheros::LecturaRegistros l = ficheros::leeRegistrosDe(declaracionItems(), texto);
    ASSERT_TRUE(l.ok()) << l.aviso().toStdString();
    QList<ficheros::ValoresAjustes> registros;
    for (const ficheros::RegistroLeido& r : l.registros)
        registros.append(r.valores);
    EXPECT_EQ(ficheros::textoRegistros(declaracionItems(), registros), texto);
}

// A FIFO is neither read (it would block) nor replaced by the writer.
TEST(FilesRegistros, AFifoIsNotReadNorReplaced) {
    const QString ruta = entorno::ruta(QStringLiteral("items.ini"));
    // mkfifo fails if the name is taken, so anything left there has to go first.
    QFile::remove(ruta);
    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    const ficheros::LecturaRegistros l = ficheros::leeRegistros(declaracionItems(), ruta);
    ASSERT_TRUE(l.error);
    EXPECT_TRUE(l.aviso().contains(QStringLiteral("items.ini: no es un fichero normal, es una tubería FIFO")));
    EXPECT_TRUE(l.registros.isEmpty());
    // Hands the writer the failed read along with an empty list, as a caller would who saves after
    // not being able to read. The FIFO must survive it.
    EXPECT_TRUE(ficheros::grabaRegistros(declaracionItems(), {}, ruta, &l));
    struct stat st {};
    // lstat asks about the name without opening it, so it cannot block on the FIFO, and it does
    // not follow a link.
    ASSERT_EQ(::lstat(QFile::encodeName(ruta).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    QFile::remove(ruta);
    // With the name gone there is no error: a missing file is told by existe, not by ok().
    const ficheros::LecturaRegistros nada = ficheros::leeRegistros(declaracionItems(), ruta);
    EXPECT_FALSE(nada.existe);
    EXPECT_TRUE(nada.ok());
}

}  // namespace

namespace {

// A settings file's record and a file of groups of lines are one reader's:
// the same lines read as the same records, messages and lines after them,
// and written back the same.
TEST(FilesRegistros, ASettingsRecordAndAGroupOfLinesReadAlike) {
    // Three groups: a good title with a bad number, a good pair, and Tres cut short before its
    // number.
    const QByteArray texto = "Uno\r\nx\r\nDos\r\n2\r\nTres\r\n";
    // The same file name and the same fields as the groups, since the messages are compared word
    // for word.
    ficheros::DeclaracionAjustes d{QStringLiteral("grupos.txt"), {}, {}};
    for (const CampoRegistro& c : declaracionGrupos().campos)
        d.registro.append(c);
    // Makes the cut group Tres count here too, as it does for the groups reader; the comparison
    // needs three records on both sides.
    d.registroCortoCuenta = true;
    const ficheros::LecturaAjustes a = ficheros::leeAjustesDe(d, texto);
    const ficheros::LecturaRegistros g = ficheros::leeRegistrosDe(declaracionGrupos(), texto);
    ASSERT_EQ(g.registros.size(), 3);
    ASSERT_EQ(a.valores.registros.size(), 3u);
    QStringList avisos;
    QList<ficheros::ValoresAjustes> valores;
    for (qsizetype i = 0; i < g.registros.size(); ++i) {
        EXPECT_EQ(a.valores.registros.at(size_t(i)), g.registros.at(i).valores) << i;
        // The groups reader keeps messages by record and the settings reader in one list, so they
        // are joined in record order to be compared.
        avisos.append(g.registros.at(i).avisos);
        valores.append(g.registros.at(i).valores);
    }
    EXPECT_EQ(a.avisos, avisos);
    EXPECT_EQ(g.registros.at(1).linea, 3);
    // The groups file ends with its empty group.
    EXPECT_EQ(ficheros::textoAjustes(d, a.valores) + "\r\n\r\n", ficheros::textoRegistros(declaracionGrupos(), valores));
}

// A last record cut short that does not count is dropped, its messages
// kept; the limit stops the records and says there were more.
TEST(FilesRegistros, TheRuleOfRecordsOfLines) {
    ficheros::ReglaRegistros regla;
    // Tipo goes first here, so a record cut after one line can hold a bad number and give a
    // message.
    const QList<CampoRegistro> campos{declaracionGrupos().campos.at(1), declaracionGrupos().campos.at(0)};
    // Takes regla by reference: each change to it below applies to the next call.
    const auto lee = [&](const QByteArray& texto) {
        return ficheros::leeRegistrosDeLineas(QStringLiteral("g.txt"), campos, regla, texto);
    };
    const QStringList aviso{QStringLiteral("El fichero g.txt, línea 3 (Tipo): «y» no es un número.")};
    // The y opens a second record that has no Titulo. It is dropped, and its message moves to
    // avisosCortado so that it is not lost.
    ficheros::RegistrosLeidos l = lee("1\r\nUno\r\ny\r\n");
    ASSERT_EQ(l.registros.size(), 1);
    EXPECT_EQ(l.avisosCortado, aviso);
    regla.cortoCuenta = true;
    l = lee("1\r\nUno\r\ny\r\n");
    ASSERT_EQ(l.registros.size(), 2);
    EXPECT_EQ(l.registros.at(1).avisos, aviso);
    EXPECT_EQ(l.registros.at(1).valores.valor(QStringLiteral("Titulo")), QString());
    EXPECT_TRUE(l.avisosCortado.isEmpty());
    // cortoCuenta is still set, so the lone 2 is enough to say there were more. Exactly one
    // record, as in the last check, does not set deMas.
    regla.maximo = 1;
    l = lee("1\r\nUno\r\n2\r\n");
    EXPECT_EQ(l.registros.size(), 1);
    EXPECT_TRUE(l.deMas);
    EXPECT_FALSE(lee("1\r\nUno\r\n").deMas);
}

}  // namespace
