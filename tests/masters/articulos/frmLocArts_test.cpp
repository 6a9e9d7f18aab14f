// "Localización de Artículos" as the user drives it: its columns and
// options, its searches, the card and the delete through the article
// storage, the hand-back, the export and the opening from the menu.

#include "tests/masters/precios_prueba.h"
#include "tests/common/rejilla_cortes.h"

#include "core/basico/estado.h"
#include "core/datos/aperturas.h"
#include "core/datos/bases.h"
#include "masters/articulos/aperturas_localizador.h"
#include "masters/articulos/avisos_articulos.h"
#include "masters/articulos/frmArts.h"
#include "masters/articulos/frmLocArts.h"
#include "masters/articulos/localizador_articulos.h"
#include "platform/db/cursor.h"
#include "platform/db/transaccion.h"
#include "platform/spreadsheet/lector.h"
#include "platform/spreadsheet/programa_hojas.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <sys/stat.h>

namespace {

namespace al = articulosLocalizador;

struct ReceptorFalso : localizador::Receptor {
    std::vector<localizador::Eleccion> elegidos;
    void recibe(int, localizador::Via, const localizador::Eleccion& e) override { elegidos.push_back(e); }
};

class LocalizadorArticulos : public prueba::Precios {
protected:
    void SetUp() override {
        Precios::SetUp();
        aperturas::borraTodo();
        anadePrecios({
            {1, "Ferrotec", "Tornillería", "Norte S.L.", 10, 6},
            {2, "Iberherr", "Tornillería", "Levante S.A.", 20, 12},
        });
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Arts SET Concepto = 'Grifo PEÑA', Referencia = 'REF-77', "
                                             "PVPTickets2 = 12.1, Existencias = 3 WHERE CInt = 1")));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Marca (nombre) VALUES ('Ferrotec'), (''), ('Iberherr')")));
    }
    void TearDown() override {
        ui::destruyeTodas();
        aperturas::borraTodo();
        Precios::TearDown();
    }
    // The same description without its indexes and without its own
    // search: every search reads the whole table and the database sorts.
    static localizador::Descripcion barrido(localizador::Descripcion d) {
        d.claves.clear();
        d.textos = nullptr;
        d.buscaPropia = nullptr;
        return d;
    }
    // The CInt of the rows the article search finds, in order, checking
    // that the generic scan finds the same cells in the same order.
    static QStringList cintsComoElRecorrido(db::Base& v, const localizador::Descripcion& d,
                                            const localizador::Busqueda& b) {
        localizador::Tabla t, recorrido;
        EXPECT_TRUE(localizador::busca(v, d, b, &t));
        EXPECT_TRUE(localizador::busca(v, barrido(d), b, &recorrido));
        EXPECT_TRUE(t.mismasCeldas(recorrido));
        QStringList cints;
        for (int f = 0; f < t.filas(); ++f)
            cints.append(t.celda(f, 0));
        return cints;
    }
    static QStringList fila(const Rejilla& r, int f) {
        QStringList t;
        for (int c = 1; c < r.Cols(); ++c)
            t.append(r.TextMatrix(f, c));
        return t;
    }
};

TEST_F(LocalizadorArticulos, AbreDesdeElMenu_TodoPorConceptoConSusColumnas) {
    maestros::registraAperturasLocalizadorArticulos();
    ASSERT_TRUE(aperturas::abre(maestros::kAbreLocalizadorArticulos));
    frmLocArts& w = ui::ventana<frmLocArts>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Localización de Artículos"));
    EXPECT_EQ(w.Orden(), QStringLiteral("Concepto"));
    EXPECT_EQ(w.iMision(), 0);
    const Rejilla& r = w.rejilla();
    ASSERT_EQ(r.Rows(), 3);
    EXPECT_EQ(fila(r, 0), (QStringList{"CInt", "Código", "Concepto", "Proveedor", "Base", "Existencias"}));
    EXPECT_EQ(fila(r, 1), (QStringList{"2", "A2", "Artículo 2", "Levante S.A.", "20", ""}));
    EXPECT_EQ(fila(r, 2), (QStringList{"1", "A1", "Grifo PEÑA", "Norte S.L.", "10", "3"}));
    EXPECT_EQ(r.ColWidth(1), 0);
    EXPECT_EQ(r.ColWidth(2), 1500);
    // The brand list leaves out empty names; listing and labels wait for
    // their windows.
    EXPECT_EQ(w.caja(QStringLiteral("cmbMarca"))->count(), 2);
    EXPECT_FALSE(w.boton(localizador::Ventana::Boton::Listado)->isEnabled());
    EXPECT_FALSE(w.boton(localizador::Ventana::Boton::Etiquetas)->isEnabled());
    EXPECT_TRUE(w.boton(localizador::Ventana::Boton::Imprimir)->isHidden());
    EXPECT_TRUE(w.Label2()->isHidden());
}

// A code longer than its column was made for (a shop's own, or a barcode in
// this machine's faces) shows whole: the concept gives the room, and the
// column never narrows below its width.
TEST_F(LocalizadorArticulos, UnCodigoLargoSeVeEntero) {
    db::Base v = ventas();
    ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Arts SET CBarras = 'TOR-INOX-M8X40-DIN933-A2' WHERE CInt = 2")));
    maestros::registraAperturasLocalizadorArticulos();
    ASSERT_TRUE(aperturas::abre(maestros::kAbreLocalizadorArticulos));
    frmLocArts& w = ui::ventana<frmLocArts>();
    const Rejilla& r = w.rejilla();
    ASSERT_EQ(r.TextMatrix(1, 2), QStringLiteral("TOR-INOX-M8X40-DIN933-A2"));
    EXPECT_EQ(prueba::cortadas(r, {2, 5, 6}), QStringList());
    EXPECT_GT(r.ColWidth(2), 1500);
    EXPECT_GE(r.ColWidth(3), 1500);
}

TEST_F(LocalizadorArticulos, ListadosDelMenu_EnSuOrdenSinBorrarNiFicha) {
    maestros::registraAperturasLocalizadorArticulos();
    const struct {
        const QString& clave;
        const char* orden;
        QStringList codigos;
    } casos[] = {
        {maestros::kListaArticulosCodigos, "CBarras", {"A1", "A2"}},
        {maestros::kListaArticulosConceptos, "Concepto", {"A2", "A1"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.orden);
        ASSERT_TRUE(aperturas::abre(c.clave));
        frmLocArts& w = ui::ventana<frmLocArts>();
        EXPECT_EQ(w.Orden(), QString::fromLatin1(c.orden));
        EXPECT_EQ(w.iMision(), 0);
        const Rejilla& r = w.rejilla();
        ASSERT_EQ(r.Rows(), 3);
        EXPECT_EQ((QStringList{r.TextMatrix(1, 2), r.TextMatrix(2, 2)}), c.codigos);
        EXPECT_TRUE(w.boton(localizador::Ventana::Boton::Borrar)->isHidden());
        EXPECT_TRUE(w.boton(localizador::Ventana::Boton::AbrirFicha)->isHidden());
        EXPECT_TRUE(w.boton(localizador::Ventana::Boton::Elegir)->isHidden());
        EXPECT_FALSE(w.boton(localizador::Ventana::Boton::Listado)->isHidden());
        ui::cierra(&w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LocalizadorArticulos, Opciones_ColumnasYFicheros) {
    ASSERT_TRUE(ficheros::escribeTexto(prueba::ruta(QStringLiteral("frmLocArts.ini")), QStringLiteral("0\r\n1\r\n")));
    frmLocArts& w = frmLocArts::Entrar(al::kOrdenCodigo, 0);
    EXPECT_TRUE(w.Check2()->isChecked());  // the second of two lines counts
    EXPECT_FALSE(w.chReferencia()->isChecked());  // no frmSelImpArts.ini
    const Rejilla& r = w.rejilla();
    EXPECT_EQ(r.TextMatrix(0, 5), QStringLiteral("PVP"));
    EXPECT_EQ(r.TextMatrix(1, 5), QStringLiteral("12,1"));  // PVPTickets2: working currency 2
    w.chReferencia()->click();
    EXPECT_EQ(r.TextMatrix(0, 4), QStringLiteral("Referencia"));
    EXPECT_EQ(r.TextMatrix(1, 4), QStringLiteral("REF-77"));
    w.Check2()->click();
    EXPECT_EQ(r.TextMatrix(0, 5), QStringLiteral("Base"));
    ui::cierra(&w);
    EXPECT_EQ(ficheros::leeTexto(prueba::ruta(QStringLiteral("frmLocArts.ini"))), QStringLiteral("0\r\n"));
    EXPECT_EQ(ficheros::leeTexto(prueba::ruta(QStringLiteral("frmSelImpArts.ini"))), QStringLiteral("1\r\n"));
}

// A box's file holding a number neither 0 nor 1 still ticks the box and is
// named with its line; one that is not a plain file leaves its box unticked,
// is said, and is not replaced at the close, while the other file is.
TEST_F(LocalizadorArticulos, Opciones_FueraDeRangoONoNormalesSeDicen) {
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("frmLocArts.ini"), QByteArray("0\r\n2\r\n")));
    const QString referencia = prueba::ruta(QStringLiteral("frmSelImpArts.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(referencia).constData(), 0600), 0);
    entorno::dialogos().reinicia();
    frmLocArts& w = frmLocArts::Entrar(al::kOrdenCodigo, 0);
    EXPECT_TRUE(w.Check2()->isChecked());
    EXPECT_FALSE(w.chReferencia()->isChecked());
    EXPECT_EQ(entorno::dialogos().textos(),
              QStringList{"No se puede leer frmSelImpArts.ini: no es un fichero normal, es una tubería FIFO.\n"
                          "El fichero frmLocArts.ini, línea 2 (Mostrar PVP, segunda línea): «2» ha de ser 0 o 1."});
    w.chReferencia()->click();
    ui::cierra(&w);
    EXPECT_EQ(entorno::dialogos().textos().value(1),
              QStringLiteral("No se guarda frmSelImpArts.ini: no se pudo leer y se perdería lo que tiene."));
    EXPECT_EQ(ficheros::leeTexto(prueba::ruta(QStringLiteral("frmLocArts.ini"))).toUtf8(), QByteArray("1\r\n"));
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(referencia).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(LocalizadorArticulos, Busquedas_PorMarcaPorEnieYPorReferencia) {
    frmLocArts& w = frmLocArts::Entrar(al::kOrdenConcepto, 0);
    struct Caso {
        const char* caja;
        const char* texto;
        QStringList codigos;
    };
    const Caso casos[] = {
        {"cmbConcepto", "peña", {"A1"}},   {"cmbMarca", "iberherr", {"A2"}},  {"cmbCodigo", "a2", {"A2"}},
        {"cmbCodigo", "F-7", {"A1"}},      {"cmbCodigo", "A", {}},            {"cmbProveedor", "levante", {"A2"}},
        {"cmbFamilia", "tornillería", {"A2", "A1"}},
    };
    for (const Caso& c : casos) {
        for (int i = 0; i < 5; ++i)
            w.caja(i)->setEditText(QString());
        w.caja(QString::fromLatin1(c.caja))->setEditText(QString::fromUtf8(c.texto));
        w.buscaUsuario();
        QStringList codigos;
        for (int f = 1; f < w.rejilla().Rows(); ++f)
            if (!w.rejilla().TextMatrix(f, 2).isEmpty())
                codigos.append(w.rejilla().TextMatrix(f, 2));
        EXPECT_EQ(codigos, c.codigos) << c.caja << " " << c.texto;
    }
}

// The searches go through the connection the start's idle preparation
// keeps open: each still sees what was written since, by another connection
// of ours, by another tool (the sqlite3 shell, which leaves the key empty)
// and in a file put in the place of Ventas.mdb (a restore).
TEST_F(LocalizadorArticulos, TrasLaPreparacionDelInicio_CadaBusquedaVeLoEscrito) {
    al::preparaPrimeraBusqueda();
    EXPECT_EQ(Basico::baseDeBusqueda(QStringLiteral("Ventas.mdb"))->ultimoError(), QString())
        << "the preparation read all it meant to";
    frmLocArts& w = frmLocArts::Entrar(al::kOrdenConcepto, 0);
    const auto codigos = [&w](const char* concepto) {
        for (int i = 0; i < 5; ++i)
            w.caja(i)->setEditText(QString());
        w.caja(QStringLiteral("cmbConcepto"))->setEditText(QString::fromUtf8(concepto));
        w.buscaUsuario();
        QStringList r;
        for (int f = 1; f < w.rejilla().Rows(); ++f)
            r.append(w.rejilla().TextMatrix(f, 2));
        return r;
    };
    EXPECT_EQ(codigos("peña"), QStringList{"A1"});
    {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Arts SET Concepto = 'Peñasco' WHERE CInt = 2")));
    }
    EXPECT_EQ(codigos("peña"), (QStringList{"A1", "A2"}));
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {prueba::ruta(QStringLiteral("Ventas.mdb")),
                                            QStringLiteral("UPDATE Arts SET Concepto = 'Tuerca' WHERE CInt = 1;")});
    ASSERT_TRUE(shell.waitForFinished(10000));
    ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    EXPECT_EQ(codigos("tuerca"), QStringList{"A1"});
    // Another file under the name: the search reads that one.
    const QString ruta = prueba::ruta(QStringLiteral("Ventas.mdb"));
    const QString copia = ruta + QStringLiteral(".nueva");
    ASSERT_TRUE(QFile::copy(ruta, copia));
    {
        db::Base c(copia);
        ASSERT_TRUE(c.ejecuta(QStringLiteral("UPDATE Arts SET Concepto = 'Llave' WHERE CInt = 2")));
    }
    ASSERT_TRUE(QFile::remove(ruta));
    ASSERT_TRUE(QFile::rename(copia, ruta));
    EXPECT_EQ(codigos("llave"), QStringList{"A2"});
}

// A brand typed in any case lists the articles of every brand that holds
// it, by concept, those of one concept in the order they were entered: the
// same rows and order as reading the whole table.
TEST_F(LocalizadorArticulos, LaMarcaDaLasFilasDelRecorridoEnSuOrden) {
    db::Base v = ventas();
    const struct {
        int cint;
        const char* concepto;
        const char* marca;
    } articulos[] = {
        {10, "Llave inglesa", "Peñalara"}, {11, "Lámpara de pie Peñalara", "PEÑALARA"},
        {12, "Llave inglesa", "peñalara"}, {13, "Álabe", "Sierra Peñalara"},
        {14, "Llave inglesa", "Peñalara"}, {15, "Ñandú de peluche", "Peñalara"},
        {16, "Nuez", "Peñalara"},          {17, "Peñalara lámpara", "Ferrotec"},
        {18, "alabe", "Peñalara"},         {19, "Llave inglesa", "Penalara"},
    };
    for (const auto& a : articulos)
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, CBarras, Concepto, Marca) VALUES (?, ?, ?, ?)"),
                              {a.cint, QStringLiteral("M%1").arg(a.cint), QString::fromUtf8(a.concepto),
                               QString::fromUtf8(a.marca)}));
    const localizador::Descripcion d = al::descripcion();
    const QList<localizador::Columna> columnas = al::columnas(false, false, QStringLiteral("1"));
    const struct {
        QStringList textos;
        QStringList cints;
    } casos[] = {
        {{QString(), QString(), QStringLiteral("peÑalara")}, {"18", "13", "11", "10", "12", "14", "16", "15"}},
        {{QStringLiteral("llave"), QString(), QStringLiteral("PEÑA")}, {"10", "12", "14"}},
        {{QString(), QString(), QStringLiteral("ala")}, {"18", "13", "11", "10", "12", "14", "19", "16", "15"}},
        // Shorter than a trigram, and a brand that no article has.
        {{QString(), QString(), QStringLiteral("ña")}, {"18", "13", "11", "10", "12", "14", "16", "15"}},
        {{QStringLiteral("lámpara"), QString(), QStringLiteral("Ñ")}, {"11"}},
        {{QString(), QString(), QStringLiteral("Zeta")}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.textos.join(u'|').toStdString());
        EXPECT_EQ(cintsComoElRecorrido(v, d, {columnas, c.textos, al::kOrdenConcepto}), c.cints);
    }
    // The brands are read through their own index, a seek each, and the
    // rows of the one that matches from the same index alone, whatever
    // columns the options and the working currency show.
    for (const bool conReferencia : {false, true})
        for (const bool conPVP : {false, true})
            for (const char* moneda : {"1", "2"}) {
                SCOPED_TRACE(QStringLiteral("referencia %1, PVP %2, moneda %3")
                                 .arg(conReferencia)
                                 .arg(conPVP)
                                 .arg(QLatin1String(moneda))
                                 .toStdString());
                localizador::Sentencia s;
                ASSERT_TRUE(al::sentencia(
                    v, d,
                    {al::columnas(conReferencia, conPVP, QLatin1String(moneda)),
                     {QString(), QString(), QStringLiteral("sierra")},
                     al::kOrdenConcepto},
                    &s));
                EXPECT_EQ(s.valores, db::Parametros{QStringLiteral("Sierra Peñalara")});
                QString pasos;
                ASSERT_TRUE(v.paraCada(QStringLiteral("EXPLAIN QUERY PLAN ") + s.sql, s.valores,
                                       [&](const db::Cursor& c) { pasos += c.texto(3) + u'\n'; }));
                EXPECT_TRUE(pasos.contains(QStringLiteral("SEARCH Arts USING COVERING INDEX ix_Arts_Marca (Marca=?)")))
                    << qPrintable(pasos);
                EXPECT_FALSE(pasos.contains(QStringLiteral("SCAN"))) << qPrintable(pasos);
            }
}

// The article search's own sort puts a Latin letter beyond Latin-1 beside
// its base letter, as the database's ORDER BY does, by brand or without.
TEST_F(LocalizadorArticulos, LetrasFueraDeLatin1_JuntoASuLetraBaseComoElRecorrido) {
    db::Base v = ventas();
    ASSERT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM Arts")));
    ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, CBarras, Concepto, Marca) VALUES "
                                         "(1, 'Z', 'Zapata', 'Peñalara'), (2, 'S1', 'Şahin', 'Peñalara'), "
                                         "(3, 'L1', 'Łukasz', 'Peñalara'), (4, 'S2', 'Sanz', 'Ferrotec'), "
                                         "(5, 'L2', 'Lyon', 'Peñalara'), (6, 'L3', 'Lucas', 'Peñalara')")));
    const localizador::Descripcion d = al::descripcion();
    for (const auto& [marca, cints] : {std::pair<QString, QStringList>{QString(), {"6", "3", "5", "2", "4", "1"}},
                                       {QStringLiteral("PEÑA"), {"6", "3", "5", "2", "1"}}}) {
        SCOPED_TRACE(marca.toStdString());
        EXPECT_EQ(cintsComoElRecorrido(
                      v, d, {al::columnas(false, false, QStringLiteral("1")), {QString(), QString(), marca}, al::kOrdenConcepto}),
                  cints);
    }
}

// A brand another tool wrote in bytes that are not UTF-8 is found as the
// scan finds it: the search does not bind a changed text back.
TEST_F(LocalizadorArticulos, MarcaQueNoEsUtf8_LaMismaFilaQueElRecorrido) {
    db::Base v = ventas();
    ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, Concepto, Marca) VALUES "
                                         "(20, 'Sierra', 'Sena'), (21, 'Sierra', CAST(x'53e96e61' AS TEXT))")));
    const localizador::Descripcion d = al::descripcion();
    const localizador::Busqueda b{al::columnas(false, false, QStringLiteral("1")), {QString(), QString(), QStringLiteral("na")},
                                  al::kOrdenConcepto};
    localizador::Sentencia s;
    ASSERT_TRUE(al::sentencia(v, d, b, &s));
    EXPECT_FALSE(s.sql.contains(QStringLiteral("COLLATE BINARY"))) << qPrintable(s.sql);
    EXPECT_EQ(cintsComoElRecorrido(v, d, b), (QStringList{"20", "21"}));
}

// A shop whose brands are many (more than the locator reads one by one), or
// a file without the brands' index, finds the same rows by the other ways.
TEST_F(LocalizadorArticulos, MarcasSinSuIndice_LasMismasFilas) {
    db::Base v = ventas();
    {
        db::Transaccion tr(v);
        for (int i = 0; i <= al::kMaximoMarcas; ++i)
            ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, Concepto, Marca) VALUES (?, ?, ?)"),
                                  {100 + i, QStringLiteral("Artículo %1").arg(i % 7), QStringLiteral("Marca %1").arg(i)}));
        ASSERT_TRUE(tr.commit());
    }
    const localizador::Descripcion d = al::descripcion();
    const localizador::Descripcion sinIndices = barrido(d);
    const QList<localizador::Columna> columnas = al::columnas(false, false, QStringLiteral("1"));
    for (const bool sinIndice : {false, true}) {
        SCOPED_TRACE(sinIndice ? "sin el índice" : "muchas marcas");
        if (sinIndice)
            ASSERT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM Arts WHERE CInt >= 600")) &&
                        v.ejecuta(QStringLiteral("DROP INDEX ix_Arts_Marca")));
        for (const char* texto : {"marca 1", "Iberherr"}) {
            const localizador::Busqueda b{columnas, {QString(), QString(), QString::fromUtf8(texto)}, al::kOrdenConcepto};
            localizador::Sentencia s;
            ASSERT_TRUE(al::sentencia(v, d, b, &s));
            EXPECT_TRUE(s.sql.contains(QStringLiteral("MATCH"))) << qPrintable(s.sql);
            localizador::Tabla t, recorrido;
            ASSERT_TRUE(localizador::busca(v, d, b, &t));
            ASSERT_TRUE(localizador::busca(v, sinIndices, b, &recorrido));
            EXPECT_GT(t.filas(), 0) << texto;
            EXPECT_TRUE(t.mismasCeldas(recorrido)) << texto;
        }
    }
}

TEST_F(LocalizadorArticulos, AbrirFicha_LaTarjetaConElArticulo) {
    frmLocArts& w = frmLocArts::Entrar(al::kOrdenConcepto, 0);
    EXPECT_FALSE(w.boton(localizador::Ventana::Boton::AbrirFicha)->isHidden());
    w.rejilla().setRow(2);  // "Grifo PEÑA", CInt 1
    w.Abre_Ficha();
    EXPECT_EQ(ui::ventana<frmArts>().CInt_Actual(), 1);
    w.rejilla().setRow(1);
    w.teclaAceptar();  // F6 in mode 0 also shows the card
    EXPECT_EQ(ui::ventana<frmArts>().CInt_Actual(), 2);
}

TEST_F(LocalizadorArticulos, Borrar_ElArticuloYSusPreciosDeNivel) {
    anadeNivel(1, 2, 9.5, 11.5);
    anadeNivel(2, 2, 19.5, 21.5);
    frmLocArts& w = frmLocArts::Entrar(al::kOrdenConcepto, 0);
    w.rejilla().setRow(2);
    entorno::dialogos().responde(false);
    w.Borra();
    EXPECT_EQ(prueba::Precios::precios().size(), 2);
    entorno::dialogos().responde(true);
    w.Borra();
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("¿ Está seguro de eliminar Grifo PEÑA ?")));
    EXPECT_EQ(prueba::Precios::precios().size(), 1);
    EXPECT_EQ(niveles(), QStringList{"19.5/21.5"});  // article 1's level prices went with it
    ASSERT_EQ(w.rejilla().Rows(), 2);
    EXPECT_EQ(w.rejilla().TextMatrix(1, 2), QStringLiteral("A2"));
}

TEST_F(LocalizadorArticulos, TrasGuardarLaFicha_BuscaDeNuevo) {
    frmLocArts& w = frmLocArts::Entrar(al::kOrdenConcepto, 0);
    ASSERT_EQ(w.rejilla().Rows(), 3);
    anadePrecios({{3, "Ferrotec", "Pintura", "Norte S.L.", 5, 3}});
    emit articulos::avisos().guardado(3);
    EXPECT_EQ(w.rejilla().Rows(), 4);
}

TEST_F(LocalizadorArticulos, Mision_LaEleccionVuelveAQuienLaPidio) {
    ReceptorFalso documento;
    frmLocArts& w = frmLocArts::Entrar(al::kOrdenConcepto, 1, &documento);
    EXPECT_TRUE(w.boton(localizador::Ventana::Boton::AbrirFicha)->isHidden());
    EXPECT_FALSE(w.boton(localizador::Ventana::Boton::Elegir)->isHidden());
    w.caja(QStringLiteral("cmbConcepto"))->setEditText(QStringLiteral("grifo"));
    w.buscaUsuario();
    w.boton(localizador::Ventana::Boton::Elegir)->click();
    ASSERT_EQ(documento.elegidos.size(), 1u);
    EXPECT_EQ(documento.elegidos[0].texto(QStringLiteral("CBarras")), QStringLiteral("A1"));
    EXPECT_EQ(documento.elegidos[0].texto(QStringLiteral("Concepto")), QStringLiteral("Grifo PEÑA"));
}

TEST_F(LocalizadorArticulos, Exportar_LibroQueSeLeeDeNuevo) {
    // Stocks with three decimals, which the grid shows as the runtime writes them ("2,125").
    ASSERT_TRUE(ventas().ejecuta(QStringLiteral("UPDATE Arts SET Existencias = 2.125 WHERE CInt = 2")));
    ASSERT_TRUE(ventas().ejecuta(QStringLiteral("UPDATE Arts SET Existencias = 0.125 WHERE CInt = 1")));
    QStringList abiertos;
    hoja::instalaSonda([] { return QStringLiteral("libreoffice-calc.desktop"); });
    hoja::instalaAbridor([&](const QString& ruta, QString*) {
        abiertos << ruta;
        return true;
    });
    frmLocArts& w = frmLocArts::Entrar(al::kOrdenConcepto, 0);
    w.Exporta();
    hoja::instalaSonda({});
    hoja::instalaAbridor({});
    ASSERT_EQ(abiertos.size(), 1);
    std::vector<hoja::Fila> filas;
    QString error;
    ASSERT_TRUE(hoja::leeLibro(abiertos[0], &filas, &error)) << error.toStdString();
    QFile::remove(abiertos[0]);
    ASSERT_EQ(filas.size(), 3u);
    QStringList textos;
    for (const hoja::Celda& c : filas[2])
        textos.append(c.texto());
    EXPECT_TRUE(textos.contains(QStringLiteral("Grifo PEÑA"))) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("A1")));
    // Read back as the numbers shown: not 2125, and 0.125 no text.
    for (const auto& [f, existencias] : {std::pair{1, 2.125}, std::pair{2, 0.125}}) {
        ASSERT_GT(filas[size_t(f)].size(), 6u);
        ASSERT_TRUE(filas[size_t(f)][6].esNumero()) << f;
        EXPECT_DOUBLE_EQ(filas[size_t(f)][6].numero(), existencias);
    }
}

}  // namespace
