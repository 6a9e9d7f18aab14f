// The import menu file, the field definitions and the pairing panel.

#include "importer/campos.h"
#include "importer/menu_importacion.h"

#include <gtest/gtest.h>

namespace {

using namespace vertula;

TEST(MenuImportacion, GruposDeCuatroLineasYTamanoDeLaVentana) {
    struct Caso {
        const char* texto;
        int grupos;
        int alto;
    };
    const QList<Caso> casos = {
        {"", 0, 420},
        {"Importar artículos\r\nVentas.mdb\r\nArts\r\nArts.txt\r\n", 1, 1335},
        // A trailing blank line opens one more group (of empty texts).
        {"Importar artículos\r\nVentas.mdb\r\nArts\r\nArts.txt\r\n\r\n", 2, 2250},
        // Cut short: the last group's missing lines are empty.
        {"A\r\nB", 1, 1335},
    };
    for (const Caso& c : casos) {
        const QList<ficheros::GrupoMenuImportacion> g = ficheros::leeGruposMenuImportacion(QByteArray(c.texto));
        EXPECT_EQ(g.size(), c.grupos) << c.texto;
        EXPECT_EQ(altoMenu(int(g.size())), c.alto) << c.texto;
    }
    const QList<ficheros::GrupoMenuImportacion> g =
        ficheros::leeGruposMenuImportacion(QStringLiteral("Importar artículos\r\nVentas.mdb\r\n Arts \r\nArts.txt\r\nX\r\nY").toUtf8());
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(g[0].Titulo, QStringLiteral("Importar artículos"));
    EXPECT_EQ(g[0].Tabla, QStringLiteral(" Arts "));  // taken whole, not trimmed
    EXPECT_EQ(g[1].Base_Datos, QStringLiteral("Y"));
    EXPECT_EQ(g[1].Tabla, QString());

    // Seven groups: buttons from 120 to 5610, the window 6825 high.
    EXPECT_EQ(arribaBoton(1), 120);
    EXPECT_EQ(arribaBoton(7), 5610);
    EXPECT_EQ(altoMenu(7), 6825);
    EXPECT_EQ(centraEnPantalla({1000, 800}, {400, 200}), QPoint(300, 300));
    EXPECT_EQ(centraEnPantalla({300, 100}, {400, 200}), QPoint(0, 0));  // clamped at 0
}

// A menu file of any length gives at most 100 groups, and says when it
// holds more; a menu higher than the screen keeps to it and scrolls.
TEST(MenuImportacion, CienGruposComoMuchoYLaPantallaManda) {
    const struct {
        int lineas;
        int grupos;
        bool deMas;
    } casos[] = {{399, 100, false}, {400, 100, false}, {401, 100, true}, {404, 100, true}, {100000, 100, true}};
    for (const auto& c : casos) {
        QByteArray l;
        for (int i = 0; i < c.lineas; ++i)
            l += QByteArray::number(i) + "\r\n";
        bool deMas = !c.deMas;
        const QList<ficheros::GrupoMenuImportacion> g = ficheros::leeGruposMenuImportacion(l, &deMas);
        EXPECT_EQ(g.size(), c.grupos) << c.lineas;
        EXPECT_EQ(deMas, c.deMas) << c.lineas;
        EXPECT_EQ(g.last().Titulo, QStringLiteral("396")) << c.lineas;
    }
    const struct {
        QSize botones, pantalla, area;
    } areas[] = {
        {{330, 211}, {1024, 768}, {330, 211}},   // fits: as it is
        {{330, 738}, {1024, 768}, {330, 738}},   // just fits with its frame
        {{330, 739}, {1024, 768}, {346, 738}},   // one pixel more: the screen less the frame, and the bar
        {{330, 6098}, {1024, 768}, {346, 738}},  // 100 buttons
        {{330, 6098}, {800, 20}, {346, 0}},
    };
    for (const auto& a : areas)
        EXPECT_EQ(areaMenu(a.botones, a.pantalla, 16), a.area) << a.botones.height() << " " << a.pantalla.height();
}

TEST(MenuImportacion, NombresDeFicherosYTablaVedada) {
    EXPECT_EQ(ficheros::rutaDeNombreMenu(QStringLiteral("Ventas.mdb"), QStringLiteral("/prog")), QStringLiteral("/prog/Ventas.mdb"));
    EXPECT_EQ(ficheros::rutaDeNombreMenu(QStringLiteral("C:\\Datos\\Ventas.mdb"), QStringLiteral("/prog")),
              QStringLiteral("/Datos/Ventas.mdb"));
    EXPECT_EQ(ficheros::rutaDeNombreMenu(QStringLiteral("/srv/Ventas.mdb"), QStringLiteral("/prog")), QStringLiteral("/srv/Ventas.mdb"));
    for (const char* t : {"Vendedores", "vendedores", "[VENDEDORES]", " Vendedores "})
        EXPECT_TRUE(tablaVedada(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(tablaVedada(QStringLiteral("Arts")));
}

// The 19-line example of an article kind.
const char* kArts =
    "CBarras\r\nCódigo\r\n1\r\n0\r\n1\r\n1\r\n"
    "Existencias\r\nStock\r\n2\r\n2\r\n0\r\n0\r\n"
    "\r\n\r\n\r\n\r\n\r\n\r\n"
    "Especifica=0\r\n";

TEST(DefinicionCampos, LeeCamposFinYAsignaciones) {
    const Definicion_Campos d = leeDefinicion(QByteArray(kArts));
    ASSERT_EQ(d.Campos.size(), 2);
    EXPECT_EQ(d.Campos[0].Nombre, QStringLiteral("CBarras"));
    EXPECT_EQ(d.Campos[0].textoElemento(), QStringLiteral("Código(*)"));
    EXPECT_EQ(d.Campos[1].textoElemento(), QStringLiteral("Stock"));
    EXPECT_EQ(d.Campos[1].Tipo, 2);
    EXPECT_EQ(d.Asignaciones, QStringList{QStringLiteral("Especifica=0")});

    struct Caso {
        const char* texto;
        int campos;
        int asignaciones;
    };
    const QList<Caso> casos = {
        // No end record: every record a field, no assignments.
        {"A\r\na\r\n1\r\n0\r\n0\r\n0\r\nB\r\nb\r\n1\r\n0\r\n0\r\n0\r\n", 2, 0},
        // First line empty: no field, every line after six an assignment.
        {"\r\nx\r\n1\r\n1\r\n1\r\n1\r\nX=1\r\n\r\nY=2\r\n", 0, 3},
        // A record cut short is still a field.
        {"A\r\na\r\n1", 1, 0},
    };
    for (const Caso& c : casos) {
        const Definicion_Campos x = leeDefinicion(QByteArray(c.texto));
        EXPECT_EQ(x.Campos.size(), c.campos) << c.texto;
        EXPECT_EQ(x.Asignaciones.size(), c.asignaciones) << c.texto;
    }
    // Numbers by their leading number, rounded half to even; "x" is 0.
    const Definicion_Campos n = leeDefinicion(QByteArray("A\r\na\r\nx\r\n 2.5\r\n1.5\r\n3 (*)\r\n"));
    ASSERT_EQ(n.Campos.size(), 1);
    EXPECT_EQ(n.Campos[0].Tipo, 0);
    EXPECT_EQ(n.Campos[0].Modo, 2);
    EXPECT_EQ(n.Campos[0].Clave, 2);
    EXPECT_EQ(n.Campos[0].Requerido, 3);

    const auto a = leeAsignacion(QStringLiteral(" Codigo2 = Ref = x "));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->destino, QStringLiteral("Codigo2"));
    EXPECT_EQ(a->origen, QStringLiteral("Ref = x"));
    EXPECT_FALSE(leeAsignacion(QStringLiteral("sin igual")));
}

// A number line that is not a number, or beyond 16 bits, reads 0 as the
// old program read it, and the message names the file, the line and the
// field; the other fields still count.
TEST(DefinicionCampos, LineasQueNoSonNumeroLoDicen) {
    const struct {
        const char* texto;
        int campos;
        const char* aviso;  // "" for none
    } casos[] = {
        {"A\r\na\r\nx\r\n0\r\n0\r\n0\r\n", 1, "campos.txt, línea 3 (Tipo): «x» no es un número."},
        {"A\r\na\r\n1\r\n0\r\n0\r\n0\r\nB\r\nb\r\n1\r\n0\r\n0\r\n40000\r\n", 2,
         "línea 12 (Requerido): «40000» ha de estar entre -32768 y 32767."},
        {"A\r\na\r\n1\r\n1e400\r\n", 1, "línea 4 (Modo)"},
        {"A\r\na\r\n 2.5\r\n-7\r\n\r\n3 (*)\r\n", 1, ""},
        // The end record's other lines carry nothing and are not read.
        {"\r\nx\r\ny\r\nz\r\n\r\n\r\nX=1\r\n", 0, ""},
    };
    for (const auto& c : casos) {
        const ficheros::LecturaRegistros l =
            ficheros::leeRegistrosDe(declaracionCampos(QStringLiteral("campos.txt")), QByteArray(c.texto));
        const Definicion_Campos d = definicionDe(l);
        EXPECT_EQ(d.Campos.size(), c.campos) << c.texto;
        if (*c.aviso) {
            EXPECT_TRUE(l.aviso().contains(QString::fromUtf8(c.aviso))) << l.aviso().toStdString();
        } else {
            EXPECT_TRUE(l.ok()) << c.texto << ": " << l.aviso().toStdString();
        }
    }
}

QList<Campo_Definido> campos(std::initializer_list<std::tuple<const char*, const char*, int, int>> l) {
    QList<Campo_Definido> c;
    for (const auto& [nombre, desc, tipo, req] : l) {
        Campo_Definido f;
        f.Nombre = QString::fromUtf8(nombre);
        f.Descripcion = QString::fromUtf8(desc);
        f.Tipo = tipo;
        f.Requerido = req;
        c << f;
    }
    return c;
}

QStringList textos(const Correspondencias& c) {
    QStringList l;
    for (const auto& e : c.campos())
        l << e.texto;
    return l;
}

TEST(Correspondencias, EmparejaYDevuelveEnSuOrden) {
    const QList<Campo_Definido> cs = campos({{"CInt", "Interno", 0, 1},
                                              {"CBarras", "Código", 1, 1},
                                              {"Concepto", "Concepto", 1, 3},
                                              {"Existencias", "Stock", 2, 0}});
    Correspondencias c(cs);
    // The counter is never offered nor blocks the page.
    EXPECT_EQ(textos(c), (QStringList{"Código(*)", "Concepto(*)", "Stock"}));
    EXPECT_EQ(c.avisoRequeridos(), kAvisoRequerido + QStringLiteral("Código(*)"));
    EXPECT_FALSE(c.anade(-1, 0));
    EXPECT_FALSE(c.anade(0, 10));
    ASSERT_TRUE(c.anade(0, 9));  // Código with Col.10
    ASSERT_TRUE(c.anade(0, 0));  // Concepto with Col.1
    EXPECT_EQ(c.avisoRequeridos(), QString());  // Requerido 3 blocks until paired, like 1
    ASSERT_TRUE(c.anade(0, 0));  // Stock with Col.2
    EXPECT_EQ(c.parejas().size(), 3);
    EXPECT_EQ(c.parejas()[0].textoColumna(), QStringLiteral("Col.10"));
    const QList<Campo_Definido> e = c.emparejados(cs);
    EXPECT_EQ(e[0].Columna, -1);
    EXPECT_EQ(e[1].Columna, 10);
    EXPECT_EQ(e[2].Columna, 1);
    EXPECT_EQ(e[3].Columna, 2);

    // The middle pairing removed: the third moves up, Concepto returns
    // between its neighbours, Col.1 first.
    ASSERT_TRUE(c.quita(1));
    EXPECT_EQ(c.parejas().size(), 2);
    EXPECT_EQ(c.parejas()[1].textoCampo, QStringLiteral("Stock"));
    EXPECT_EQ(textos(c), QStringList{"Concepto(*)"});
    EXPECT_EQ(c.columnas().first(), 1);
    // The first field back at the top, Col.10 back last.
    ASSERT_TRUE(c.quita(0));
    EXPECT_EQ(textos(c), (QStringList{"Código(*)", "Concepto(*)"}));
    EXPECT_EQ(c.columnas().last(), 10);
    EXPECT_EQ(c.columnas().size(), 9);
    EXPECT_FALSE(c.quita(5));  // no such pairing: nothing happens
}

TEST(Correspondencias, DosCamposDeUnaDescripcionSiguenSiendoDos) {
    const QList<Campo_Definido> cs = campos({{"Tfno1", "Teléfono", 1, 0}, {"Tfno2", "Teléfono", 1, 0}});
    Correspondencias c(cs);
    ASSERT_TRUE(c.anade(1, 0));  // the second one
    ASSERT_TRUE(c.anade(0, 0));
    const QList<Campo_Definido> e = c.emparejados(cs);
    EXPECT_EQ(e[0].Columna, 2);
    EXPECT_EQ(e[1].Columna, 1);
}

TEST(Correspondencias, DiezColumnasComoMucho) {
    QList<Campo_Definido> cs;
    for (int i = 0; i < 11; ++i) {
        Campo_Definido f;
        f.Nombre = f.Descripcion = QStringLiteral("F%1").arg(i);
        f.Tipo = 1;
        cs << f;
    }
    Correspondencias c(cs);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(c.anade(0, 0));
    EXPECT_TRUE(c.columnas().isEmpty());
    EXPECT_FALSE(c.anade(0, 0));
    c.reinicia();
    EXPECT_EQ(c.columnas().size(), 10);
    EXPECT_TRUE(c.parejas().isEmpty());
}

}  // namespace
