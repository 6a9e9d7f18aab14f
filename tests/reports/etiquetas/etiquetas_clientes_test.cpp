// Client labels without windows: the settings files (as typed, as shown,
// short and long files), the preview's box, the town line, and the print
// run on the recording printer: cells in exact millimetres with the
// margins, pages, quantities, each client found by its code, the refusals.

#include "tests/masters/clientes_prueba.h"

#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "reports/etiquetas/ajustes_etiquetas_clientes.h"
#include "reports/etiquetas/impresion_etiquetas_clientes.h"
#include "reports/etiquetas/vista_etiqueta.h"

#include <QFile>
#include <sys/stat.h>

namespace {

using filasEtiquetas::Fila;
namespace ajc = etiquetasClientes;
namespace imc = impresionEtiquetasClientes;

// A settings file of these six values and the items of the article model.
QByteArray ficheroAjustes(const QString& filas, const QString& columnas, const QString& sup, const QString& lat,
                   const QString& ancho, const QString& alto) {
    QStringList l{filas, columnas, sup, lat, ancho, alto};
    l << QStringLiteral(" 1 ") << "7" << "14.5" << "45" << "9" << QStringLiteral(" 0 ") << "7" << "10.5"
      << QStringLiteral(" 1 ") << "7" << "6.5";
    return (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

class AjustesEtiquetasClientes : public prueba::CarpetaEstado {};

TEST_F(AjustesEtiquetasClientes, ComoSeEscribenComoSeMuestranYComoSeLeen) {
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("confetclis1.dll"),
                                       ficheroAjustes("007", "3", "4,5", "", "62.50", "62,5")));
    const ajc::Lectura l = ajc::carga(1);
    ASSERT_TRUE(l.completa());
    // Found case aside; shown in the general form, "," read as the decimal point.
    const ajc::Ajustes n = l.ajustes.normalizados();
    EXPECT_EQ(n.lineas[ajc::Filas], QStringLiteral("7"));
    EXPECT_EQ(n.lineas[ajc::MargenSuperior], QStringLiteral("4.5"));
    EXPECT_EQ(n.lineas[ajc::MargenLateral], QStringLiteral("0"));
    EXPECT_EQ(n.lineas[ajc::Ancho], QStringLiteral("62.5"));
    EXPECT_EQ(n.lineas[ajc::Alto], QStringLiteral("62.5"));
    EXPECT_EQ(n.lineas[ajc::Check1], QStringLiteral(" 1 "));
    EXPECT_EQ(n.lineas[ajc::Check2], QStringLiteral(" 0 "));
    // The sheet in exact millimetres.
    const hojaEtiquetas::Hoja h = l.ajustes.hoja();
    EXPECT_EQ(h.filas, 7);
    EXPECT_EQ(h.columnas, 3);
    EXPECT_DOUBLE_EQ(h.ancho, 62.5);
    EXPECT_DOUBLE_EQ(h.margenSuperior, 4.5);

    // Written as typed, 17 lines with CR LF, into the file that is there.
    ajc::Ajustes a = n;
    a.lineas[ajc::Ancho] = QStringLiteral("62.50");
    ASSERT_FALSE(ajc::guarda(1, a));
    const QByteArray escrito = entorno::lee(QStringLiteral("confetclis1.dll"));
    EXPECT_EQ(escrito.count("\r\n"), 17);
    EXPECT_TRUE(escrito.startsWith("7\r\n3\r\n4.5\r\n0\r\n62.50\r\n62.5\r\n 1 \r\n7\r\n14.5\r\n")) << escrito.toStdString();
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("ConfEtClis1.dll"))));
    EXPECT_EQ(ajc::carga(1).ajustes.normalizados().lineas[ajc::Ancho], QStringLiteral("62.5"));
}

TEST_F(AjustesEtiquetasClientes, MarcasFicherosLargosYCortos) {
    // A tick of 2 is greyed, another number leaves it ticked.
    QByteArray largo = ficheroAjustes("8", "3", "0.5", "0", "70", "37");
    largo.replace("\r\n 0 \r\n7\r\n10.5", "\r\n5\r\n7\r\n10.5");
    largo.replace("\r\n 1 \r\n7\r\n6.5", "\r\n2\r\n7\r\n6.5");
    // Three lines more, as a model taken from an article configuration has.
    largo += "1\r\n2\r\n3\r\n";
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfEtClis2.dll"), largo));
    ajc::Lectura l = ajc::carga(2);
    EXPECT_EQ(l.lineas, 17);
    EXPECT_EQ(l.ajustes.marca(ajc::Check2), 1);
    EXPECT_EQ(l.ajustes.marca(ajc::Check3), 2);
    EXPECT_EQ(l.ajustes.normalizados().lineas[ajc::Check3], QStringLiteral(" 2 "));
    ASSERT_FALSE(ajc::guarda(2, l.ajustes.normalizados()));
    EXPECT_EQ(entorno::lee(QStringLiteral("ConfEtClis2.dll")).count("\r\n"), 17);

    // Short: the lines past the end read as the last one read.
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfEtClis2.dll"), "8\r\n3\r\n"));
    l = ajc::carga(2);
    EXPECT_TRUE(l.existe);
    EXPECT_EQ(l.lineas, 2);
    EXPECT_FALSE(l.completa());
    EXPECT_EQ(l.ajustes.lineas[ajc::VConcepto], QStringLiteral("3"));
    // Missing: nothing read, every box 0 and every tick clear.
    ASSERT_TRUE(QFile::remove(prueba::ruta(QStringLiteral("ConfEtClis2.dll"))));
    l = ajc::carga(2);
    EXPECT_FALSE(l.existe);
    EXPECT_EQ(l.ajustes.normalizados().lineas[ajc::Ancho], QStringLiteral("0"));
    EXPECT_EQ(l.ajustes.normalizados().lineas[ajc::Check1], QStringLiteral(" 0 "));
}

TEST_F(AjustesEtiquetasClientes, SeHacenDeSuModeloSinPisarLosQueHay) {
    EXPECT_FALSE(ajc::creaSiFalta(2));  // no model
    ASSERT_TRUE(QFile::copy(entorno::fuente(QStringLiteral("share/confet1.dll")), prueba::ruta(QStringLiteral("confet1.dll"))));
    ASSERT_TRUE(QFile::copy(entorno::fuente(QStringLiteral("share/ConfEt2.dll")), prueba::ruta(QStringLiteral("ConfEt2.dll"))));
    ASSERT_TRUE(ajc::creaSiFalta(1));
    EXPECT_EQ(entorno::lee(QStringLiteral("ConfEtClis1.dll")), entorno::lee(QStringLiteral("confet1.dll")));
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfEtClis2.dll"), ficheroAjustes("1", "1", "0", "0", "50", "50")));
    ASSERT_TRUE(ajc::creaSiFalta(2));
    EXPECT_EQ(ajc::carga(2).ajustes.entero(ajc::Filas), 1);
    // The shipped second model is a whole A4 sheet of 2 × 7 labels.
    ASSERT_TRUE(QFile::remove(prueba::ruta(QStringLiteral("ConfEtClis2.dll"))));
    ASSERT_TRUE(ajc::creaSiFalta(2));
    const ajc::Lectura l = ajc::carga(2);
    ASSERT_TRUE(l.completa());
    EXPECT_TRUE(hojaEtiquetas::compruebaHoja(l.ajustes.hoja(), 1, 1, 210, 297).isEmpty());
    EXPECT_EQ(l.ajustes.hoja().columnas * l.ajustes.hoja().filas, 14);
}

// A line beyond its box's range, or no number, is named with its line
// when read, keeps what it reads as, and the print says so and prints
// nothing; a line within its range says nothing.
TEST_F(AjustesEtiquetasClientes, LineaFueraDeSuIntervalo_SeNombraYNoSeImprime) {
    const QByteArray mil308 = "1" + QByteArray(308, '0');
    const struct {
        int linea;
        QByteArray texto;
        QString aviso;  // empty: none
    } casos[] = {
        {1, "2000000000", QStringLiteral("línea 1 (Nº filas): «2000000000» ha de estar entre -32768 y 32767")},
        {2, "abc", QStringLiteral("línea 2 (Nº columnas): «abc» no es un número")},
        {5, mil308, QStringLiteral("línea 5 (Ancho de Etiqueta): «%1» ha de estar entre -32768 y 32767")
                        .arg(QString::fromLatin1(mil308))},
        {6, "1e308", QStringLiteral("línea 6 (Alto de Etiqueta): «1e308» ha de estar entre -32768 y 32767")},
        {3, "-32769", QStringLiteral("línea 3 (Margen superior): «-32769» ha de estar entre -32768 y 32767")},
        {12, "5", QStringLiteral("línea 12 (Imprimir PVP): «5» ha de estar entre 0 y 2")},
        {16, "32767", QString()},
        {15, " 2 ", QString()},
    };
    ui::DialogosGuion& guion = entorno::dialogos();
    impresion::ImpresoraDePrueba p;
    for (const auto& k : casos) {
        QList<QByteArray> lineas = ficheroAjustes("8", "3", "4.5", "1", "69.5", "36.5").split('\n');
        lineas[k.linea - 1] = k.texto + '\r';
        ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfEtClis1.dll"), lineas.join('\n')));
        const ajc::Lectura l = ajc::carga(1);
        const std::string caso = std::to_string(k.linea) + " " + k.texto.left(20).toStdString();
        EXPECT_EQ(l.ajustes.lineas[size_t(k.linea - 1)], QString::fromLatin1(k.texto)) << caso;
        if (k.aviso.isEmpty()) {
            EXPECT_TRUE(l.avisos.isEmpty()) << caso << l.avisos.join(u'\n').toStdString();
            continue;
        }
        const QString aviso = QStringLiteral("El fichero ConfEtClis1.dll, %1.").arg(k.aviso);
        EXPECT_EQ(l.avisos, QStringList{aviso}) << caso;
        EXPECT_FALSE(imc::imprime(1, {{"3", "Sin Calle", "1"}}).impreso) << caso;
        EXPECT_TRUE(guion.seMostro(aviso + QStringLiteral("\nNo se imprime nada."))) << caso;
    }
    EXPECT_TRUE(p.grabacion().documentos().empty());
}

// A FIFO in the place of a type's settings is neither read as no file nor
// replaced by the settings window's save.
TEST_F(AjustesEtiquetasClientes, UnaFifoEnSuLugar_NoSeLeeNiSeSustituye) {
    const QString ruta = prueba::ruta(QStringLiteral("ConfEtClis2.dll"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    const ajc::Lectura l = ajc::carga(2);
    EXPECT_FALSE(l.existe);
    ASSERT_TRUE(l.error.has_value());
    EXPECT_TRUE(l.error->contains(QStringLiteral("ConfEtClis2.dll"))) << l.error->toStdString();
    EXPECT_TRUE(l.error->contains(QStringLiteral("FIFO"))) << l.error->toStdString();
    const std::optional<QString> motivo = ajc::guarda(2, l.ajustes.normalizados());
    ASSERT_TRUE(motivo.has_value());
    EXPECT_TRUE(motivo->contains(QStringLiteral("FIFO"))) << motivo->toStdString();
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(ruta).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO was replaced";

    ui::DialogosGuion& guion = entorno::dialogos();
    impresion::ImpresoraDePrueba p;
    EXPECT_FALSE(imc::imprime(2, {{"1", "García López, Ana", "1"}}).impreso);
    EXPECT_TRUE(guion.seMostro(*l.error + QStringLiteral(" No se imprime nada."))) << guion.textos().join(u'\n').toStdString();
}

TEST(VistaEtiquetaClientes, ElLadoMayorLlenaSuLadoDeLaCaja) {
    const struct {
        double ancho, alto, w, h;
    } casos[] = {{100, 50, 3735, 1507.5}, {50, 100, 1867.5, 3015}, {80, 80, 3735, 3015}, {62.5, 37, 3735, 1784.88}};
    for (const auto& c : casos) {
        const auto e = vistaEtiqueta::escalaCaja(c.ancho, c.alto);
        ASSERT_TRUE(e) << c.ancho;
        EXPECT_NEAR(e->tamano.width(), c.w, 0.01) << c.ancho << "x" << c.alto;
        EXPECT_NEAR(e->tamano.height(), c.h, 0.01) << c.ancho << "x" << c.alto;
    }
    // Each axis on its own: 10 mm of a 100 × 50 label is 373.5 across and 301.5 down.
    const auto e = vistaEtiqueta::escalaCaja(100, 50);
    EXPECT_NEAR(e->situa(10, 10).x(), 373.5, 1e-9);
    EXPECT_NEAR(e->situa(10, 10).y(), 301.5, 1e-9);
    EXPECT_FALSE(vistaEtiqueta::escalaCaja(0, 0));
    EXPECT_FALSE(vistaEtiqueta::escalaCaja(-10, 20));
}

TEST(LineaPoblacion, CodigoPostalPoblacionYProvincia) {
    const QVariant nulo;
    const struct {
        QVariant cp, poblacion, provincia;
        const char* linea;
    } casos[] = {
        {"28001", "Madrid", "Madrid", "28001 - Madrid"},
        {"08800", "Vilanova", "Barcelona", "08800 - Vilanova - Barcelona"},
        {"28001", "MADRID", "Madrid", "28001 - MADRID - Madrid"},  // case counts
        {"28001", nulo, nulo, "28001 -  - "},                      // Null is never equal
        {nulo, "Soria", nulo, " - Soria - "},
        {"", "", "", " - "},
    };
    for (const auto& c : casos)
        EXPECT_EQ(imc::lineaPoblacion(c.cp, c.poblacion, c.provincia), QString::fromUtf8(c.linea)) << c.linea;
}

class ImpresionEtiquetasClientes : public prueba::FicheroClientes {
protected:
    void SetUp() override {
        prueba::FicheroClientes::SetUp();
        const QStringList cols{QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Calle"),
                               QStringLiteral("CPostal"), QStringLiteral("Población"), QStringLiteral("Provincia")};
        cliente(cols, {"1", "García López, Ana", "Calle Mayor, 1", "28001", "Madrid", "Madrid"});
        cliente(cols, {"2", "García López, Ana", "Avenida del Puerto, 7", "46001", "Valencia", "Valencia"});
        cliente(cols, {"3", "Sin Calle", QVariant(), "42001", "Soria", "Soria"});
        cliente(cols, {"4", "Calle Vacía", "", "08800", "Vilanova", "Barcelona"});
        cliente(cols, {QVariant(), "Sin Código", "Plaza, 2", "50001", "Zaragoza", "Zaragoza"});
        // 3 × 8 labels of 69.5 × 36.5 mm, top margin 4.5, side margin 1.
        ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfEtClis1.dll"), ficheroAjustes("8", "3", "4.5", "1", "69.5", "36.5")));
    }
    // The text operations of every page: page, x and y in mm from the
    // corner of the printer's page area (where the first label's cell
    // begins), bold, text.
    struct Texto {
        int pagina;
        double x, y;
        bool negrita;
        QString texto;
    };
    static std::vector<Texto> textos(impresion::ImpresoraDePrueba& p) {
        std::vector<Texto> r;
        const double mm = 25.4 / 1440.0;
        for (const impresion::Documento& d : p.grabacion().documentos())
            for (size_t g = 0; g < d.paginas.size(); ++g)
                for (const impresion::Operacion& o : d.paginas[g].operaciones)
                    if (o.tipo == impresion::TipoOperacion::Texto)
                        r.push_back({int(g), o.x * mm, o.y * mm, o.fuente.negrita, o.texto.trimmed()});
        return r;
    }
    static std::vector<Texto> nombres(impresion::ImpresoraDePrueba& p) {
        std::vector<Texto> r;
        for (const Texto& t : textos(p))
            if (t.negrita)
                r.push_back(t);
        return r;
    }
    static QList<Fila> filas(int n) {
        QList<Fila> r;
        for (int i = 0; i < n; ++i)
            r.append({QStringLiteral("3"), QStringLiteral("Sin Calle"), QStringLiteral("1")});
        return r;
    }
};

TEST_F(ImpresionEtiquetasClientes, DosClientesDeUnNombre_CadaUnoConSuDireccion_EnMilimetrosExactos) {
    impresion::ImpresoraDePrueba p;
    const QList<Fila> f{{"1", "García López, Ana", "1"}, {"2", "García López, Ana", "1"}};
    const imc::Resultado r = imc::imprime(1, f);
    ASSERT_TRUE(r.impreso) << entorno::dialogos().textos().join(u'\n').toStdString();
    EXPECT_EQ(r.etiquetas, 2);
    const std::vector<Texto> t = textos(p);
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0].texto, QStringLiteral("García López, Ana"));
    EXPECT_TRUE(t[0].negrita);
    EXPECT_EQ(t[1].texto, QStringLiteral("Calle Mayor, 1"));
    EXPECT_FALSE(t[1].negrita);
    EXPECT_EQ(t[2].texto, QStringLiteral("28001 - Madrid"));
    EXPECT_EQ(t[4].texto, QStringLiteral("Avenida del Puerto, 7"));
    EXPECT_EQ(t[5].texto, QStringLiteral("46001 - Valencia"));
    // The side margin, the cell, the 0.5 mm indent; one Arial 10 line each.
    EXPECT_NEAR(t[0].x, 1 + 0.5, 1e-9);
    EXPECT_NEAR(t[0].y, 4.5 + 0.5, 1e-9);
    EXPECT_NEAR(t[3].x, 1 + 69.5 + 0.5, 1e-9);
    EXPECT_NEAR(t[1].y - t[0].y, 240 * 25.4 / 1440, 1e-9);
}

TEST_F(ImpresionEtiquetasClientes, TresPorOcho_PaginasCeldasYCantidades) {
    impresion::ImpresoraDePrueba p;
    // 25 labels: a new page after the 24th; row 8 of the first sheet 7 × 36.5 mm below row 1.
    imc::Resultado r = imc::imprime(1, filas(25));
    EXPECT_EQ(r.etiquetas, 25);
    EXPECT_EQ(r.paginas, 2);
    std::vector<Texto> n = nombres(p);
    ASSERT_EQ(n.size(), 25u);
    EXPECT_EQ(n[23].pagina, 0);
    EXPECT_NEAR(n[23].x, 1 + 2 * 69.5 + 0.5, 1e-9);
    EXPECT_NEAR(n[23].y, 4.5 + 7 * 36.5 + 0.5, 1e-9);
    EXPECT_EQ(n[24].pagina, 1);
    EXPECT_NEAR(n[24].y, 4.5 + 0.5, 1e-9);
    // An exact sheet: no empty page after it.
    p.grabacion().borra();
    r = imc::imprime(1, filas(24));
    EXPECT_EQ(r.paginas, 1);
    ASSERT_EQ(p.grabacion().documentos().size(), 1u);
    EXPECT_EQ(p.grabacion().documentos().at(0).paginas.size(), 1u);

    // Quantities 0 and -1 print none; the next row goes on in the same cell.
    // A new run starts top left again.
    p.grabacion().borra();
    const QList<Fila> f{{"1", "García López, Ana", "2"}, {"2", "García López, Ana", "0"},
                        {"4", "Calle Vacía", "-1"}, {"3", "Sin Calle", "1"}};
    r = imc::imprime(1, f);
    EXPECT_EQ(r.etiquetas, 3);
    n = nombres(p);
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[2].texto, QStringLiteral("Sin Calle"));
    EXPECT_NEAR(n[2].x, 1 + 2 * 69.5 + 0.5, 1e-9);
    p.grabacion().borra();
    (void)imc::imprime(1, f);
    EXPECT_NEAR(nombres(p).at(0).x, 1.5, 1e-9);
    EXPECT_NEAR(nombres(p).at(0).y, 5, 1e-9);

    // Nothing to print: no document.
    p.grabacion().borra();
    r = imc::imprime(1, {});
    EXPECT_EQ(r.etiquetas, 0);
    EXPECT_TRUE(p.grabacion().documentos().empty());
}

TEST_F(ImpresionEtiquetasClientes, CalleNulaYVacia_SinCodigoYYaNoExiste) {
    ui::DialogosGuion& guion = entorno::dialogos();
    impresion::ImpresoraDePrueba p;
    const QList<Fila> f{{"3", "Sin Calle", "1"},
                        {"4", "Calle Vacía", "1"},
                        {"", "sin código", "1"},
                        {"99", "Borrado Después", "2"}};
    const imc::Resultado r = imc::imprime(1, f);
    ASSERT_TRUE(r.impreso);
    const std::vector<Texto> t = textos(p);
    const double linea = 240 * 25.4 / 1440;
    // A Null street takes no line: the town line follows the name.
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[1].texto, QStringLiteral("42001 - Soria"));
    EXPECT_NEAR(t[1].y - t[0].y, linea, 1e-9);
    // An empty street leaves one blank line.
    EXPECT_EQ(t[2].texto, QStringLiteral("Calle Vacía"));
    EXPECT_EQ(t[3].texto, QString());
    EXPECT_EQ(t[4].texto, QStringLiteral("08800 - Vilanova - Barcelona"));
    EXPECT_NEAR(t[4].y - t[2].y, 2 * linea, 1e-9);
    // A row without a code finds its client by name, case aside.
    EXPECT_EQ(t[5].texto, QStringLiteral("Sin Código"));
    EXPECT_EQ(t[6].texto, QStringLiteral("Plaza, 2"));
    // A client no longer in the file: the grid's name alone, named at the end once.
    ASSERT_EQ(t.size(), 10u);
    EXPECT_EQ(t[8].texto, QStringLiteral("Borrado Después"));
    EXPECT_EQ(t[9].texto, QStringLiteral("Borrado Después"));
    EXPECT_EQ(r.sinCliente, QStringList{QStringLiteral("Borrado Después")});
    EXPECT_TRUE(guion.seMostro(QStringLiteral(
        "Estos clientes ya no están en el fichero de clientes; sus etiquetas llevan sólo el nombre:\nBorrado Después")));
}

TEST_F(ImpresionEtiquetasClientes, UnNombreMasAnchoQueLaEtiquetaSeParte) {
    impresion::ImpresoraDePrueba p;
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfEtClis1.dll"), ficheroAjustes("8", "3", "0", "0", "30", "37")));
    // Arial 10 on the recording printer: 100 twips a character, 29.5 mm hold 16.
    cliente({QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Calle")},
            {"7", "Electrodomésticos Hermanos Pérez", "Calle de la Ronda de Atocha, 12"});
    ASSERT_TRUE(imc::imprime(1, {{"7", "x", "1"}}).impreso);
    const std::vector<Texto> t = textos(p);
    ASSERT_EQ(t.size(), 6u);  // two name lines, three street lines, the town line
    EXPECT_EQ(t[0].texto.split(u' ', Qt::SkipEmptyParts), QStringList{QStringLiteral("Electrodomésticos")});
    EXPECT_EQ(t[1].texto.split(u' ', Qt::SkipEmptyParts), (QStringList{"Hermanos", "Pérez"}));
    for (const Texto& x : t)
        EXPECT_NEAR(x.x, 0.5, 1e-9);
}

TEST_F(ImpresionEtiquetasClientes, Rechazos_NombranElFicheroYNoImprimenNada) {
    ui::DialogosGuion& guion = entorno::dialogos();
    impresion::ImpresoraDePrueba p;
    const QList<Fila> f{{"1", "García López, Ana", "1"}};
    EXPECT_FALSE(imc::imprime(2, f).impreso);
    EXPECT_TRUE(guion.seMostro(QStringLiteral("No se encuentra el fichero ConfEtClis2.dll de las etiquetas de clientes "
                                              "de tipo 2 (ni su modelo ConfEt2.dll, del que se hace); no se imprime nada.")));
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfEtClis1.dll"), "8\r\n3\r\n0\r\n0\r\n70\r\n"));
    EXPECT_FALSE(imc::imprime(1, f).impreso);
    EXPECT_TRUE(guion.seMostro(QStringLiteral(
        "El fichero ConfEtClis1.dll de las etiquetas de clientes está incompleto: tiene 5 de sus 17 líneas; "
        "no se imprime nada.")));
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfEtClis1.dll"), ficheroAjustes("8", "0", "0", "0", "70", "37")));
    EXPECT_FALSE(imc::imprime(1, f).impreso);
    EXPECT_TRUE(guion.seMostro(QStringLiteral(
        "ConfEtClis1.dll: El número de columnas de la hoja ha de ser al menos 1. No se imprime nada.")));
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfEtClis1.dll"), ficheroAjustes("8", "3", "10", "0", "70", "37")));
    EXPECT_FALSE(imc::imprime(1, f).impreso);
    EXPECT_TRUE(guion.seMostro(QStringLiteral("ConfEtClis1.dll: Las etiquetas no caben en el papel: la hoja ocupa "
                                              "210 × 306 mm y el papel mide 210 × 297 mm. No se imprime nada.")));
    EXPECT_TRUE(p.grabacion().documentos().empty());
}

}  // namespace
