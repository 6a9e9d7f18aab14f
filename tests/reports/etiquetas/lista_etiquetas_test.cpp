// The list of label configurations: numbering of new ones, deletion with
// their files, a number line that is no number, and the list window.

#include "tests/core/datos_prueba.h"

#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "reports/etiquetas/frmListaEtis.h"
#include "reports/etiquetas/lista_etiquetas.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <QListWidget>
#include <QTest>

namespace {

using listaEtiquetas::Entrada;

class ListaEtiquetas : public prueba::CarpetaEstado {
protected:
    void SetUp() override {
        prueba::CarpetaEstado::SetUp();
        ASSERT_TRUE(prueba::escribeFichero(listaEtiquetas::kModelo, "8\r\n3\r\n"));
        ASSERT_TRUE(prueba::escribeFichero(listaEtiquetas::kFichero,
                                           "Ejemplo\r\n1\r\nEstantería\r\n2\r\nPrecios\r\n5\r\n"));
    }
    void TearDown() override {
        ui::destruyeTodas();
        prueba::CarpetaEstado::TearDown();
    }
    static bool existe(const char* f) { return QFile::exists(prueba::ruta(QString::fromUtf8(f))); }
};

TEST_F(ListaEtiquetas, Nuevas_6Y7_BorradaLaMayorVuelveSuNumero) {
    QList<Entrada> l = listaEtiquetas::lee();
    int mayor = listaEtiquetas::mayorNumero(l);
    EXPECT_EQ(mayor, 5);
    EXPECT_EQ(listaEtiquetas::nueva(l, mayor, QStringLiteral("Nueva")).entrada->numero, QStringLiteral("6"));
    EXPECT_EQ(listaEtiquetas::nueva(l, mayor, QStringLiteral("   ")).entrada->numero, QStringLiteral("7"));
    EXPECT_EQ(entorno::lee(QStringLiteral("6.eti")), QByteArray("8\r\n3\r\n"));
    EXPECT_EQ(listaEtiquetas::lee().size(), 5);
    EXPECT_EQ(listaEtiquetas::lee().last(), (Entrada{QStringLiteral("   "), QStringLiteral("7")}));

    // The highest deleted with its files, then added again: the same number, nothing left over.
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("7txt.eti"), "x\r\n"));
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("7Dbl.eti"), " 1 \r\n"));
    EXPECT_EQ(listaEtiquetas::borra(l, 4), QString());
    EXPECT_FALSE(existe("7.eti") || existe("7txt.eti") || existe("7Dbl.eti"));
    mayor = listaEtiquetas::mayorNumero(l);
    EXPECT_EQ(listaEtiquetas::nueva(l, mayor, QStringLiteral("Otra")).entrada->numero, QStringLiteral("7"));
    EXPECT_FALSE(existe("7txt.eti") || existe("7Dbl.eti"));
}

// Numbers stay within nine digits: a list whose highest line is the
// largest 32-bit number, or 999999999, adds no configuration numbered with
// a wrapped or a ten-digit number.
TEST_F(ListaEtiquetas, ElNumeroNoPasaDeNueveCifras) {
    ASSERT_TRUE(prueba::escribeFichero(listaEtiquetas::kFichero, "Ejemplo\r\n1\r\nRara\r\n2147483647\r\n"));
    QList<Entrada> l = listaEtiquetas::lee();
    int mayor = listaEtiquetas::mayorNumero(l);
    EXPECT_EQ(mayor, 1) << "a ten-digit line is no number";
    EXPECT_EQ(listaEtiquetas::nueva(l, mayor, QStringLiteral("Nueva")).entrada->numero, QStringLiteral("2"));

    ASSERT_TRUE(prueba::escribeFichero(listaEtiquetas::kFichero, "Ejemplo\r\n999999999\r\n"));
    l = listaEtiquetas::lee();
    mayor = listaEtiquetas::mayorNumero(l);
    EXPECT_EQ(mayor, 999999999);
    const listaEtiquetas::Alta a = listaEtiquetas::nueva(l, mayor, QStringLiteral("Otra"));
    EXPECT_FALSE(a.entrada);
    EXPECT_EQ(a.aviso, QStringLiteral("No se puede crear otra configuración de etiquetas: la más alta de lstEti.txt ya "
                                      "tiene el número 999999999, el mayor que admite."));
    EXPECT_EQ(mayor, 999999999);
    EXPECT_EQ(listaEtiquetas::lee().size(), 1) << "the list as it was";
    EXPECT_FALSE(existe("1000000000.eti"));
    EXPECT_FALSE(existe("-2147483648.eti"));
}

TEST_F(ListaEtiquetas, NumeroQueNoEsNumero_NoBorraFicheros) {
    ASSERT_TRUE(prueba::escribeFichero(listaEtiquetas::kFichero, "Malo\r\n../x\r\n"));
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("x.eti"), "1\r\n"));
    QList<Entrada> l = listaEtiquetas::lee();
    const QString aviso = listaEtiquetas::borra(l, 0);
    EXPECT_EQ(aviso, QStringLiteral("La configuración de etiquetas «Malo» tiene un número no válido («../x») en "
                                    "lstEti.txt; el número ha de ser de cifras."));
    EXPECT_EQ(l.size(), 1);
    EXPECT_TRUE(existe("x.eti"));
    for (const char* n : {"", "1a", "-1", "../x", " 2"})
        EXPECT_FALSE(listaEtiquetas::numeroValido(QString::fromUtf8(n))) << n;
    EXPECT_TRUE(listaEtiquetas::numeroValido(QStringLiteral("12")));
}

TEST_F(ListaEtiquetas, Ventana_CancelarNuevaYBorrarConPregunta) {
    ui::DialogosGuion& guion = entorno::dialogos();
    frmListaEtis& w = ui::ventana<frmListaEtis>();
    w.Carga_Lista();
    EXPECT_EQ(w.lista()->count(), 4);
    EXPECT_EQ(w.lista()->item(0)->text(), QStringLiteral("<Nueva configuración>"));
    // Cancel in the name question: the message, nothing added.
    w.lista()->setCurrentRow(0);
    guion.responde(QString());
    w.Abre_Configuracion();
    EXPECT_TRUE(guion.seMostro(QStringLiteral("El nombre introducido no es valido")));
    EXPECT_EQ(listaEtiquetas::lee().size(), 3);
    // No selection.
    w.lista()->setCurrentRow(-1);
    w.Abre_Configuracion();
    EXPECT_TRUE(guion.seMostro(QStringLiteral("Se ha de seleccionar una configuración.")));
    // Delete "Precios": the question, then the list without it.
    w.lista()->setCurrentRow(3);
    guion.responde(true);
    w.borraSeleccionada();
    EXPECT_TRUE(guion.seMostro(QStringLiteral("¿Está seguro de eliminar la configuración de etiquetas Precios?")));
    EXPECT_EQ(w.lista()->count(), 3);
    EXPECT_EQ(w.Mayor_Numero(), 2);
    EXPECT_EQ(entorno::lee(listaEtiquetas::kFichero), QByteArray("Ejemplo\r\n1\r\nEstantería\r\n2\r\n"));
    // The delete button on "<Nueva configuración>" does nothing.
    const int antes = int(guion.textos().size());
    w.lista()->setCurrentRow(0);
    w.borraSeleccionada();
    EXPECT_EQ(int(guion.textos().size()), antes);
}

}  // namespace

namespace {

// A number line counts by its leading number, as every settings number.
TEST_F(ListaEtiquetas, ElNumeroSeLeePorSuNumeroInicial) {
    ASSERT_TRUE(prueba::escribeFichero(listaEtiquetas::kFichero, "Ejemplo\r\n1\r\nSeis\r\n6abc\r\nSiete\r\n 7 \r\n"));
    QList<Entrada> l = listaEtiquetas::lee();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l.at(1).numero, QStringLiteral("6"));
    int mayor = listaEtiquetas::mayorNumero(l);
    EXPECT_EQ(mayor, 7);
    EXPECT_EQ(listaEtiquetas::nueva(l, mayor, QStringLiteral("Nueva")).entrada->numero, QStringLiteral("8"));
}

// Something not a plain file in the list's place is neither read nor
// replaced, and says so naming the file.
TEST_F(ListaEtiquetas, UnaFifoEnSuLugarNoSeLeeNiSeSustituye) {
    const QString ruta = prueba::ruta(listaEtiquetas::kFichero);
    ASSERT_TRUE(QFile::remove(ruta));
    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    const std::optional<QString> aviso = listaEtiquetas::avisoFichero();
    ASSERT_TRUE(aviso.has_value());
    EXPECT_TRUE(aviso->contains(QStringLiteral("lstEti.txt"))) << aviso->toStdString();
    EXPECT_TRUE(aviso->contains(QStringLiteral("FIFO"))) << aviso->toStdString();
    EXPECT_TRUE(listaEtiquetas::lee().isEmpty());
    listaEtiquetas::creaSiFalta();
    EXPECT_FALSE(listaEtiquetas::escribe({{QStringLiteral("Ejemplo"), QStringLiteral("1")}}));
    EXPECT_FALSE(QFileInfo(ruta).isFile()) << "the FIFO was replaced";
    EXPECT_TRUE(QFileInfo::exists(ruta));
}

// A list read and written back is the same file, byte for byte: names as
// typed, blanks too, a number line trimmed to its number, a last name
// without its number line given an empty one.
TEST_F(ListaEtiquetas, LeidaYEscritaEsLaMisma) {
    ASSERT_TRUE(prueba::escribeFichero(listaEtiquetas::kFichero, "  Estantería grande \r\n 12\r\n\r\n3\r\nSuelta"));
    const QList<Entrada> l = listaEtiquetas::lee();
    EXPECT_EQ(l, (QList<Entrada>{{QStringLiteral("  Estantería grande "), QStringLiteral("12")},
                                 {QString(), QStringLiteral("3")},
                                 {QStringLiteral("Suelta"), QString()}}));
    ASSERT_TRUE(listaEtiquetas::escribe(l));
    EXPECT_EQ(entorno::lee(listaEtiquetas::kFichero), QByteArray("  Estantería grande \r\n12\r\n\r\n3\r\nSuelta\r\n\r\n"));
    ASSERT_TRUE(listaEtiquetas::escribe({}));
    EXPECT_EQ(entorno::lee(listaEtiquetas::kFichero), QByteArray());
}

}  // namespace
