// Label printing on the recording printer: positions from the paper's
// corner, the prices of both faces, bars as exact boxes, the refusals, and
// a small run against its golden dump.

#include "tests/masters/articulos_prueba.h"

#include "core/basico/estado.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "reports/etiquetas/impresion_etiquetas.h"
#include "reports/etiquetas/lista_etiquetas.h"

#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>

namespace {

using filasEtiquetas::Fila;

class ImpresionEtiquetas : public prueba::Articulos {
protected:
    void SetUp() override {
        prueba::Articulos::SetUp();
        const QString otras = QStringLiteral("PVPMon1, PVPMon2, PVPTickets1, PVPTickets2");
        fila(1, QStringLiteral("8412345678905"), QStringLiteral("Motor"), otras, {10.0, 10.0, 12.1, 12.5});
        fila(2, QStringLiteral("abc-12"), QStringLiteral("Tornillo"), otras, {1.0, 2.0, QVariant(), 3.0});
        Basico::Simbolo_Moneda1 = QStringLiteral("€");
        Basico::Simbolo_Moneda2 = QStringLiteral("$");
    }
    // A configuration of 2 × 2 labels of 70 × 37 mm, top margin 10, side 4.
    static etiquetas::Configuracion configuracion(bool doble) {
        etiquetas::Configuracion c;
        c.numero = QStringLiteral("1");
        c.ficheros = etiquetas::Inicializa_Ficheros(c.numero);
        c.existeHoja = true;
        c.filas = 2;
        c.columnas = 2;
        c.margenSuperior = 10;
        c.margenLateral = 4;
        c.ancho = 70;
        c.alto = 37;
        for (etiquetas::Cara& k : c.caras) {
            k.barras = true;
            k.hBarras = 3;
            k.vBarras = 14;
            k.anchoBarras = 45;
            k.altoBarras = 9;
            k.pvp = true;
            k.hPvp = 3;
            k.vPvp = 9;
            k.concepto = true;
            k.hConcepto = 3;
            k.vConcepto = 2;
            k.hTexto = 3;
            k.vTexto = 5;
        }
        c.doble = doble;
        return c;
    }
    static QStringList textos(impresion::ImpresoraDePrueba& p) {
        QStringList r;
        for (const impresion::Documento& d : p.grabacion().documentos())
            for (const impresion::Pagina& g : d.paginas)
                for (const impresion::Operacion& o : g.operaciones)
                    if (o.tipo == impresion::TipoOperacion::Texto)
                        r << o.texto;
        return r;
    }
};

TEST_F(ImpresionEtiquetas, TextoLibre_7Y15mmDesdeElBordeDelPapel) {
    impresion::ImpresoraDePrueba p;
    etiquetas::Configuracion c = configuracion(false);
    c.caras[0].barras = c.caras[0].pvp = c.caras[0].concepto = false;
    const auto r = impresionEtiquetas::imprime(p.impresora(), c, QStringLiteral("Ejemplo"), {{"X", "", "1"}}, 1, 1);
    ASSERT_TRUE(r.impreso);
    const impresion::Operacion& o = p.grabacion().documentos().at(0).paginas.at(0).operaciones.at(0);
    EXPECT_EQ(o.texto, QStringLiteral("Nombre empresa"));
    // The recording printer's border is 360 twips: 7 mm and 15 mm from the paper's edges.
    EXPECT_NEAR(o.x + 360, 7 / 25.4 * 1440, 1e-6);
    EXPECT_NEAR(o.y + 360, 15 / 25.4 * 1440, 1e-6);
}

// A sheet the printer did not take is no print: said, with the reason.
TEST_F(ImpresionEtiquetas, UnaHojaQueNoSeEntregaNoCuentaComoImpresa) {
    impresion::ImpresoraDePrueba p;
    p.grabacion().fallaEntregas(true);
    const auto r = impresionEtiquetas::imprime(p.impresora(), configuracion(false), QStringLiteral("E"),
                                               {{"8412345678905", "Motor", "2"}}, 1, 1);
    EXPECT_FALSE(r.impreso);
    EXPECT_EQ(r.etiquetas, 0);
    EXPECT_EQ(entorno::dialogos().textos(),
              QStringList{"No se ha podido imprimir la hoja de etiquetas: la impresora no responde"});
}

// A label picture named by a FIFO prints the labels without it, at once.
TEST_F(ImpresionEtiquetas, UnLogoQueEsUnaTuberiaNoDetieneLaImpresion) {
    impresion::ImpresoraDePrueba p;
    etiquetas::Configuracion c = configuracion(false);
    ASSERT_EQ(::mkfifo(entorno::ruta(QStringLiteral("logo.bmp")).toLocal8Bit().constData(), 0600), 0);
    c.caras[0].logo = {QStringLiteral("logo.bmp"), 2, 20, 2, 10, true};
    const auto r = impresionEtiquetas::imprime(p.impresora(), c, QStringLiteral("E"), {{"8412345678905", "Motor", "1"}}, 1, 1);
    ASSERT_TRUE(r.impreso);
    for (const impresion::Operacion& o : p.grabacion().documentos().at(0).paginas.at(0).operaciones)
        EXPECT_NE(o.tipo, impresion::TipoOperacion::Imagen);
}

TEST_F(ImpresionEtiquetas, PreciosDeLasDosCaras) {
    EXPECT_EQ(impresionEtiquetas::textoPrecio(impresionEtiquetas::conImpuestos(10, 21, 5.2), QStringLiteral("$")),
              QStringLiteral("12.62 $"));
    Basico::Moneda_Trabajo = QStringLiteral("2");
    Basico::Tipos_Impuestos[1] = 21;
    Basico::Tipos_Impuestos[2] = 5.2;
    impresion::ImpresoraDePrueba p;
    const QList<Fila> filas{{"8412345678905", "Motor", "1"}, {"ABC-12", "Tornillo", "1"}, {"NO-HAY", "Nada", "1"}};
    ASSERT_TRUE(impresionEtiquetas::imprime(p.impresora(), configuracion(true), QStringLiteral("E"), filas, 1, 1).impreso);
    const QStringList t = textos(p);
    // Face 1 the till price, face 2 the sale price with both rates; the code
    // found case aside; a code no article has prints no price.
    EXPECT_TRUE(t.contains(QStringLiteral("12.50 $"))) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("12.62 $")));
    EXPECT_TRUE(t.contains(QStringLiteral("3.00 $")));
    EXPECT_TRUE(t.contains(QStringLiteral("2.52 $")));
    EXPECT_EQ(t.filter(QStringLiteral("$")).size(), 4);
}

TEST_F(ImpresionEtiquetas, Barras_CajasExactasDePuntosEnteros) {
    impresion::ImpresoraDePrueba p;
    etiquetas::Configuracion c = configuracion(false);
    c.caras[0].pvp = c.caras[0].concepto = false;
    ASSERT_TRUE(impresionEtiquetas::imprime(p.impresora(), c, QStringLiteral("E"), {{"8412345678905", "", "1"}}, 1, 1).impreso);
    const auto& ops = p.grabacion().documentos().at(0).paginas.at(0).operaciones;
    const double punto = 1440.0 / 300.0;  // twips per dot
    int barras = 0;
    double anchoTotal = 0;
    for (const impresion::Operacion& o : ops) {
        if (o.tipo != impresion::TipoOperacion::CajaLlena)
            continue;
        ++barras;
        EXPECT_EQ(o.estilo, impresion::EstiloTrazo::Invisible);
        // Every edge on the 300-dpi grid of the paper.
        for (double x : {o.x + 360, o.x2 + 360})
            EXPECT_NEAR(x / punto, std::round(x / punto), 1e-6);
        const double dots = (o.x2 - o.x) / punto;
        EXPECT_TRUE(std::abs(dots - 2) < 1e-6 || std::abs(dots - 4) < 1e-6) << dots;
        anchoTotal += o.x2 - o.x;
    }
    EXPECT_EQ(barras, 15 * 5);  // five bars to a character, merged where they touch
    EXPECT_GT(anchoTotal, 0);
    EXPECT_TRUE(textos(p).contains(QStringLiteral("8412345678905")));
}

TEST_F(ImpresionEtiquetas, CodigosSinBarras_PreguntaYNoNoImprime) {
    ui::DialogosGuion& guion = entorno::dialogos();
    impresion::ImpresoraDePrueba p;
    etiquetas::Configuracion c = configuracion(false);
    c.caras[0].anchoBarras = 20;  // too narrow for 13 characters
    const QList<Fila> filas{{"AB*C", "Uno", "1"}, {"8412345678905", "Dos", "1"}, {"A1", "Tres", "1"}};
    guion.responde(false);
    EXPECT_FALSE(impresionEtiquetas::imprime(p.impresora(), c, QStringLiteral("E"), filas, 1, 1).impreso);
    EXPECT_TRUE(guion.seMostro(QStringLiteral(
        "Estos códigos no pueden imprimirse como código de barras:\n"
        "AB*C: el carácter «*» no existe en el código 39\n"
        "8412345678905: no cabe en el ancho de 20 mm del código de barras\n\n"
        "¿Desea imprimir esas etiquetas sin código de barras?")));
    EXPECT_TRUE(p.grabacion().documentos().empty());
    // Yes: the three labels, one barcode (A1's).
    guion.responde(true);
    const auto r = impresionEtiquetas::imprime(p.impresora(), c, QStringLiteral("E"), filas, 1, 1);
    EXPECT_EQ(r.etiquetas, 3);
    EXPECT_EQ(textos(p).filter(QStringLiteral("A1")).size(), 1);
    EXPECT_FALSE(textos(p).contains(QStringLiteral("AB*C")));
}

TEST_F(ImpresionEtiquetas, Rechazos_SinHojaYFilaDeInicio) {
    ui::DialogosGuion& guion = entorno::dialogos();
    impresion::ImpresoraDePrueba p;
    etiquetas::Configuracion c = configuracion(false);
    EXPECT_FALSE(impresionEtiquetas::imprime(p.impresora(), c, QStringLiteral("E"), {{"A1", "", "1"}}, 3, 1).impreso);
    EXPECT_TRUE(guion.seMostro(QStringLiteral("La fila de inicio ha de estar entre 1 y 2.")));
    c.existeHoja = false;
    EXPECT_FALSE(impresionEtiquetas::imprime(p.impresora(), c, QStringLiteral("Estantería"), {{"A1", "", "1"}}, 1, 1).impreso);
    EXPECT_TRUE(guion.seMostro(QStringLiteral(
        "No se encuentra el fichero 1.eti de la configuración de etiquetas «Estantería»; no se imprime nada.")));
    EXPECT_TRUE(p.grabacion().documentos().empty());
}

// The shipped model with its rows damaged to 2,000,000,000: the print names
// the file and the line and prints nothing.
TEST_F(ImpresionEtiquetas, UnaLineaFueraDeSuIntervalo_SeNombraYNoSeImprime) {
    for (const QString& f : {listaEtiquetas::kModelo, listaEtiquetas::kModeloFuentes})
        ASSERT_TRUE(QFile::copy(entorno::fuente(QStringLiteral("share/") + f), prueba::ruta(f)));
    listaEtiquetas::creaSiFalta();
    QList<QByteArray> lineas = entorno::lee(QStringLiteral("1.eti")).split('\n');
    lineas[0] = "2000000000\r";
    QFile f(prueba::ruta(QStringLiteral("1.eti")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lineas.join('\n'));
    f.close();
    const etiquetas::Configuracion c = etiquetas::carga(QStringLiteral("1"));
    impresion::ImpresoraDePrueba p;
    EXPECT_FALSE(impresionEtiquetas::imprime(p.impresora(), c, QStringLiteral("Ejemplo"), {{"A1", "", "1"}}, 1, 1).impreso);
    EXPECT_TRUE(entorno::dialogos().seMostro(
        QStringLiteral("Configuración de etiquetas «Ejemplo»: El fichero 1.eti, línea 1 (Nº filas): «2000000000» ha de "
                       "estar entre 1 y 1000.\nNo se imprime nada.")));
    EXPECT_TRUE(p.grabacion().documentos().empty());
}

// The shipped model on a full sheet and more, with descriptions and prices
// far longer than a label: every text stays inside its own cell, off its
// edges, none into the next label or off the paper.
// With the shipped model every text stands at the size and place its
// configuration gives, cut only where it would cross its own label's right
// edge, and the same article prints the same texts in every column and row;
// a price is never drawn smaller.
TEST_F(ImpresionEtiquetas, ConElModeloCadaTextoComoLoConfiguraYDentroDeSuEtiqueta) {
    for (const QString& f : {listaEtiquetas::kModelo, listaEtiquetas::kModeloFuentes})
        ASSERT_TRUE(QFile::copy(entorno::fuente(QStringLiteral("share/") + f), prueba::ruta(f)));
    listaEtiquetas::creaSiFalta();
    etiquetas::Configuracion c = etiquetas::carga(QStringLiteral("1"));
    ASSERT_TRUE(c.existeHoja);
    ASSERT_GE(c.columnas, 2);
    c.caras[0].texto = QStringLiteral("Ferretería y electrodomésticos Núñez e hijos, calle Mayor");
    c.caras[0].tamanoPvp = 28;  // the price, whole, takes most of the label's width
    const QString otras = QStringLiteral("PVPMon1, PVPMon2, PVPTickets1, PVPTickets2");
    fila(3, QStringLiteral("LARGO"), QString(), otras, {1.0, 1.0, 1234567.89, 1.0});
    QList<Fila> filas;
    const QString largo = QStringLiteral("Sábana bajera 135 cm profesional Bremen algodón egipcio 300 hilos ");
    for (int i = 0; i < 30; ++i)
        filas.append({i % 2 ? QStringLiteral("LARGO") : QStringLiteral("8412345678905"), largo.repeated(1 + i % 2),
                      QStringLiteral("1")});
    impresion::ImpresoraDePrueba p;
    const auto r = impresionEtiquetas::imprime(p.impresora(), c, QStringLiteral("Ejemplo"), filas, 1, 2);
    ASSERT_TRUE(r.impreso);
    const std::vector<int> cantidades(size_t(filas.size()), 1);
    const auto celdas = hojaEtiquetas::coloca(c.hoja(), 1, 2, cantidades);
    const auto mm = [](double twips) { return (twips + 360) * 25.4 / 1440; };  // from the paper's corner
    const etiquetas::Cara& k = c.caras[0];
    struct Sitio {
        double h, v;
        int tamano;
    };
    // What each label printed, by its row of the grid: text -> its place in the cell.
    QMap<int, QStringList> porFila;
    int vistos = 0, precios = 0;
    const auto& paginas = p.grabacion().documentos().at(0).paginas;
    for (int n = 0; n < int(paginas.size()); ++n) {
        for (const impresion::Operacion& o : paginas[size_t(n)].operaciones) {
            // The code under the bars belongs to the barcode's box.
            if (o.tipo != impresion::TipoOperacion::Texto || o.texto == QStringLiteral("LARGO") ||
                o.texto == QStringLiteral("8412345678905"))
                continue;
            ++vistos;
            SCOPED_TRACE(o.texto.toStdString());
            const double x = mm(o.x), y = mm(o.y), x2 = mm(o.x + o.ancho);
            const auto suya = std::find_if(celdas.begin(), celdas.end(), [&](const hojaEtiquetas::Celda& e) {
                return e.pagina == n && x >= e.x - 1e-6 && x < e.x + c.ancho && y >= e.y - 1e-6 && y < e.y + c.alto;
            });
            ASSERT_NE(suya, celdas.end());
            EXPECT_LT(x2, suya->x + std::floor(c.ancho) + 1e-6) << "never past its own label's right edge";
            const bool precio = o.texto.endsWith(QStringLiteral(" €"));
            const Sitio sitio = precio ? Sitio{k.hPvp, k.vPvp, k.tamanoPvp}
                                : o.texto.startsWith(QStringLiteral("Sábana")) ? Sitio{k.hConcepto, k.vConcepto, k.tamanoConcepto}
                                                                               : Sitio{k.hTexto, k.vTexto, k.tamanoTexto};
            EXPECT_NEAR(x - suya->x, sitio.h, 1e-6);
            EXPECT_NEAR(y - suya->y, sitio.v, 1e-6);
            EXPECT_DOUBLE_EQ(o.fuente.tamano, sitio.tamano > 0 ? sitio.tamano : 8);
            precios += precio ? 1 : 0;
            porFila[suya->origen] << o.texto;
        }
    }
    EXPECT_GE(vistos, 30 * 2 + 15);
    EXPECT_EQ(precios, 30) << "every article has its price";
    // The rows repeat every two, so each article falls in every column: the
    // same texts wherever it fell, the last column at the paper's edge too.
    for (int f = 2; f < filas.size(); ++f)
        EXPECT_EQ(porFila.value(f), porFila.value(f - 2)) << "row " << f;
    EXPECT_TRUE(porFila.value(1).contains(QStringLiteral("1234568.00 €"))) << porFila.value(1).join(u'|').toStdString();
    EXPECT_NE(porFila.value(0), porFila.value(1));
}

TEST_F(ImpresionEtiquetas, EtiquetaDoble_ComoElVolcadoDeReferencia) {
    impresion::ImpresoraDePrueba p;
    etiquetas::Configuracion c = configuracion(true);
    c.caras[1].texto = QStringLiteral("Otra cara");
    c.caras[1].vBarras = 20;
    const auto r = impresionEtiquetas::imprime(p.impresora(), c, QStringLiteral("E"),
                                               {{"abc-12", "Tornillo de cabeza hexagonal muy largo para la etiqueta", "2"}}, 2, 2);
    EXPECT_EQ(r.etiquetas, 2);
    EXPECT_EQ(r.paginas, 2);  // the last cell of the first sheet, then the first of the second
    QFile f(entorno::fuente(QStringLiteral("tests/reports/etiquetas/etiqueta_doble.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList volcado = p.volcado();
    EXPECT_EQ(volcado, QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) << volcado.join(u'\n').toStdString();
}

}  // namespace
