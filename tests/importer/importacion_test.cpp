// The import run on a Ventas.mdb made by the real schema code: rows found
// by key or added with the next counter, rejected rows listed, one
// transaction for the whole run.

#include "importer/importacion.h"

#include "core/datos/actualiza.h"
#include "platform/db/texto_es.h"
#include "tests/common/conexion_ajena.h"
#include "tests/importer/campos_prueba.h"
#include "tests/common/entorno_prueba.h"
#include "tests/core/datos_prueba.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using vertula::Campo_Definido;
using vertula::Hoja_Origen;
using vertula::Informe_Importacion;
using vertula::Pedido_Importacion;

hoja::Celda t(const char* s) {
    return hoja::Celda(QString::fromUtf8(s));
}
hoja::Celda n(double v) {
    return hoja::Celda(v);
}

using prueba::campo;

class Importacion : public prueba::CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("vertula_ventas_login"), [] {
            ASSERT_TRUE(Basico::Crea_Ventas());
            db::Base v(entorno::ruta(QStringLiteral("Ventas.mdb")));
            ASSERT_TRUE(v.estaAbierta());
            ASSERT_TRUE(esquema::actualizaBaseVentas(v));  // as the login leaves it
        }));
        m_ruta = entorno::ruta(QStringLiteral("Ventas.mdb"));
    }
    db::Base base() { return db::Base(m_ruta); }
    // Arts: CInt a counter, CBarras the key (required), Concepto a text,
    // Existencias added, PVPMon1 replaced.
    static QList<Campo_Definido> arts() {
        return {campo("CInt", 0, 0, 0, 0, -1), campo("CBarras", 1, 0, 1, 1, 1), campo("Concepto", 1, 0, 0, 0, 2),
                campo("Existencias", 2, 2, 0, 0, 3), campo("PVPMon1", 2, 1, 0, 0, 4)};
    }
    Informe_Importacion importa(const std::vector<hoja::Fila>& filas, const QList<Campo_Definido>& campos,
                                const QString& tabla = QStringLiteral("Arts"), const QStringList& asignaciones = {}) {
        m_hoja = Hoja_Origen(filas);
        return vertula::Vuelca_Datos({&m_hoja, campos, asignaciones, m_ruta, tabla});
    }
    QStringList filasArts() {
        db::Base b = base();
        QStringList l;
        for (const db::Fila& f : b.consulta(QStringLiteral(
                 "SELECT CInt, CBarras, Concepto, Existencias, PVPMon1 FROM Arts ORDER BY CInt")))
            l << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(f.valor(0).toString(), f.valor(1).toString(), f.valor(2).toString(), f.valor(3).toString(),
                          f.valor(4).toString());
        return l;
    }
    QString m_ruta;
    Hoja_Origen m_hoja;
};

TEST_F(Importacion, AnadeYActualizaPorClave) {
    const Informe_Importacion r = importa(
        {{t("A1"), t("Tornillo"), n(5), n(1.5)},
         {t("B'2"), t("Tuerca"), t("3,5"), t("1.234,5")},
         {t("a1"), t("Tornillo largo"), n(2), t("2")}},  // the key again, in other letters
        arts());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.anadidos, 2);
    EXPECT_EQ(r.actualizados, 1);
    EXPECT_TRUE(r.rechazos.isEmpty()) << r.rechazos.join(u'\n').toStdString();
    EXPECT_EQ(r.mensajeFinal(), vertula::kFinSinErrores);
    EXPECT_EQ(filasArts(), (QStringList{"1|a1|Tornillo largo|7|2", "2|B'2|Tuerca|3.5|1234.5"}));

    // The text key's indexed form is kept for every row written.
    {
        db::Base b = base();
        EXPECT_EQ(b.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Arts WHERE CBarras_clave = ?"),
                                  {db::pliega(QStringLiteral("B'2"))})
                      .toInt(),
                  1);
    }
    // Again: every key with its apostrophe is found; nothing is added.
    const Informe_Importacion otra = importa({{t("B'2"), t(""), n(1)}}, arts());
    ASSERT_TRUE(otra.ok);
    EXPECT_EQ(otra.anadidos, 0);
    EXPECT_EQ(otra.actualizados, 1);
    // A paired empty text is stored as a blank; an empty price in replace
    // mode is 0.
    EXPECT_EQ(filasArts().at(1), QStringLiteral("2|B'2| |4.5|0"));
}

// Into an empty table a row is looked for only when this run wrote its key
// already: a key met again after its batch was written is found, and so is
// one that an assignment wrote into the key column of a record added or
// found before.
TEST_F(Importacion, EnUnaTablaVaciaSeEncuentraLoQueLaMismaImportacionEscribio) {
    std::vector<hoja::Fila> filas;
    for (int i = 1; i <= 5000; ++i)  // more than one insert's rows
        filas.push_back({t(qPrintable(QStringLiteral("K%1").arg(i))), t("Uno"), n(1)});
    filas.push_back({t("k1"), t("Otra vez"), n(2)});
    Informe_Importacion r = importa(filas, arts());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.anadidos, 5000);
    EXPECT_EQ(r.actualizados, 1);
    EXPECT_EQ(filasArts().first(), QStringLiteral("1|k1|Otra vez|3|0"));

    {
        db::Base b = base();
        ASSERT_TRUE(b.ejecuta(QStringLiteral("DELETE FROM Arts")));
    }
    r = importa({{t("A1"), t("X1")}, {t("x1"), t("Y1")}, {t("y1"), t("Z1")}}, arts(), QStringLiteral("Arts"),
                {QStringLiteral("CBarras=Concepto")});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.anadidos, 1);
    EXPECT_EQ(r.actualizados, 2);
    EXPECT_EQ(filasArts(), QStringList{QStringLiteral("1|Z1|Z1|0|0")});
}

// An article the sqlite3 shell wrote (without its key) is found by its key
// and updated, not added a second time.
TEST_F(Importacion, UnArticuloDeOtraHerramientaSeActualizaNoSeDuplica) {
    {
        ConexionAjena shell(m_ruta);
        ASSERT_EQ(shell.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, CBarras, Concepto, Existencias, PVPMon1) "
                                               "VALUES (1, 'ÑA-1', 'Bombilla', 2, 10)")),
                  QString());
    }
    const Informe_Importacion r = importa({{t("ña-1"), t("Bombilla LED"), n(3), n(12)}}, arts());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.anadidos, 0);
    EXPECT_EQ(r.actualizados, 1);
    EXPECT_EQ(filasArts(), QStringList{"1|ña-1|Bombilla LED|5|12"});
}

// The till prices follow the imported sale price and tax, in both
// currencies, for a new article and for one found; an import that leaves
// the prices alone leaves them alone.
TEST_F(Importacion, ElPrecioDelTicketSigueAlPrecioImportado) {
    QList<Campo_Definido> campos = arts();
    campos << campo("Iva", 2, 1, 0, 0, 5);
    auto tickets = [this] {
        db::Base b = base();
        QStringList l;
        for (const db::Fila& f : b.consulta(QStringLiteral("SELECT CBarras, PVPTickets1, PVPTickets2 FROM Arts ORDER BY CInt")))
            l << f.valor(0).toString() + u'|' + f.valor(1).toString() + u'|' + f.valor(2).toString();
        return l;
    };
    ASSERT_TRUE(importa({{t("A1"), t("Bombilla"), n(1), n(100), n(21)}, {t("B2"), t("Cable"), n(1), n(10)}}, campos).ok);
    EXPECT_EQ(tickets(), (QStringList{"A1|121|121", "B2|10|10"}));
    const Informe_Importacion r = importa({{t("A1"), t(""), n(1), n(55.55), n(21)}}, campos);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.actualizados, 1);
    EXPECT_EQ(tickets(), (QStringList{"A1|67.22|67.22", "B2|10|10"}));
    {
        db::Base b = base();
        ASSERT_TRUE(b.ejecuta(QStringLiteral("UPDATE Arts SET PVPTickets1 = 9 WHERE CBarras = 'B2'")));
    }
    ASSERT_TRUE(importa({{t("B2"), t("Cable"), n(4)}}, {campo("CBarras", 1, 0, 1, 1, 1), campo("Existencias", 2, 2, 0, 0, 3)})
                    .ok);
    EXPECT_EQ(tickets().at(1), QStringLiteral("B2|9|10"));
}

// A fixed assignment that could not apply is an error of the run: the end
// does not say it went without errors.
TEST_F(Importacion, UnaAsignacionNoAplicadaAcabaConErrores) {
    const Informe_Importacion r =
        importa({{t("A1"), t("Tornillo"), n(5), n(1.5)}}, arts(), QStringLiteral("Arts"), {QStringLiteral("NoHay = 1")});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.rechazos.isEmpty());
    ASSERT_EQ(r.avisos.size(), 1);
    EXPECT_EQ(r.mensajeFinal(), vertula::kFinConErrores);
}

TEST_F(Importacion, UnRegistroEncontradoSoloRecibeLoEmparejado) {
    {
        db::Base b = base();
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, CBarras, Concepto, Existencias, PVPMon1) "
                                             "VALUES (4, 'X9', 'Guardado', NULL, 8)")));
    }
    // Only the key and the stock paired; the stock held none: it counts as 0.
    QList<Campo_Definido> c = arts();
    c[2].Columna = -1;
    c[3].Columna = 2;
    c[4].Columna = -1;
    const Informe_Importacion r = importa({{t("X9"), n(6)}, {t("N1"), n(1)}}, c);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // A new record gets the blanks and zeros of its unpaired fields.
    EXPECT_EQ(filasArts(), (QStringList{"4|X9|Guardado|6|8", "5|N1| |1|0"}));
}

TEST_F(Importacion, FilasRechazadasSeListanYLasDemasSeGuardan) {
    const Informe_Importacion r = importa({{t("Código"), t("Concepto"), t("Stock")},  // a title row is data
                                           {t("C1"), t("Bien"), n(1)},
                                           {t("C2"), t("Mal"), t("abc")},
                                           {t("C3"), t(QString(300, u'x').toUtf8().constData()), n(1)},
                                           {t(""), t("Sin código"), n(1)},
                                           {t("C4"), t("Bien"), n(2)}},
                                          arts());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.anadidos, 2);
    ASSERT_EQ(r.rechazos.size(), 4);
    EXPECT_EQ(r.rechazos[0], QStringLiteral("El registro 1 no fue importado porque el valor «Stock» del campo "
                                            "Existencias no es un número."));
    EXPECT_EQ(r.rechazos[1], QStringLiteral("El registro 3 no fue importado porque el valor «abc» del campo "
                                            "Existencias no es un número."));
    EXPECT_TRUE(r.rechazos[2].startsWith(QStringLiteral("El registro 4 no fue importado porque el valor «xxx")));
    EXPECT_TRUE(r.rechazos[2].endsWith(QStringLiteral("del campo Concepto tiene más de 255 caracteres.")));
    EXPECT_EQ(r.rechazos[3], QStringLiteral("El registro 5 no fue importado porque el campo CBarras estaba vacío."));
    EXPECT_EQ(r.mensajeFinal(), vertula::kFinConErrores);
    // No gap in the counter after the rejected rows.
    EXPECT_EQ(filasArts(), (QStringList{"1|C1|Bien|1|0", "2|C4|Bien|2|0"}));
}

// The same sheet saved by a spreadsheet program in each format
// (tests/importer/libros, see its README) reads alike cell by cell and
// imports into alike rows: dates as "dd/mm/yyyy", a formula as the value it
// last showed (7.25, in each of the three), numbers with their decimals,
// accents, an empty cell, a code "007".
TEST_F(Importacion, LosLibrosGuardadosPorUnProgramaDeHojasSeImportanIgual) {
    QList<Campo_Definido> c = arts();
    c << campo("Observaciones", 1, 0, 0, 0, 5);
    const QList<Campo_Definido> proveedores = {campo("Proveedor", 1, 0, 1, 1, 2), campo("UCEuros", 2, 1, 0, 0, 4),
                                               campo("UCFecha", 1, 0, 0, 0, 5)};
    for (const char* nombre : {"articulos.xlsx", "articulos.ods", "articulos.xls"}) {
        SCOPED_TRACE(nombre);
        Hoja_Origen h;
        QString error;
        ASSERT_TRUE(h.lee(entorno::fuente(QStringLiteral("tests/importer/libros/") + QLatin1String(nombre)), &error))
            << error.toStdString();
        EXPECT_EQ(h.filas(), 5);
        EXPECT_EQ(h.Lee_Celda(1, 2), QStringLiteral("Descripción"));
        EXPECT_EQ(h.Lee_Celda(2, 3), QStringLiteral("3,5"));
        EXPECT_EQ(h.Lee_Celda(2, 4), QStringLiteral("7,25"));  // a formula: its value
        EXPECT_EQ(h.Lee_Celda(2, 5), QStringLiteral("15/03/2024"));
        EXPECT_EQ(h.Lee_Celda(4, 3), QString());
        EXPECT_EQ(h.Lee_Celda(4, 5), QStringLiteral("29/02/2024"));
        EXPECT_EQ(h.Lee_Celda(5, 1), QStringLiteral("007"));
        {
            db::Base b = base();
            ASSERT_TRUE(b.ejecuta(QStringLiteral("DELETE FROM Arts")));
            ASSERT_TRUE(b.ejecuta(QStringLiteral("DELETE FROM Proveedores")));
        }
        const Informe_Importacion r = vertula::Vuelca_Datos({&h, c, {}, m_ruta, QStringLiteral("Arts")});
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(r.anadidos, 4);
        // The title row is data: its "Stock" is no number.
        EXPECT_EQ(r.rechazos, QStringList{QStringLiteral("El registro 1 no fue importado porque el valor «Stock» del "
                                                         "campo Existencias no es un número.")});
        QStringList filas;
        db::Base b = base();
        for (const db::Fila& f : b.consulta(QStringLiteral(
                 "SELECT CInt, CBarras, Concepto, Existencias, PVPMon1, Observaciones FROM Arts ORDER BY CInt")))
            filas << QStringLiteral("%1|%2|%3|%4|%5|%6")
                         .arg(f.valor(0).toString(), f.valor(1).toString(), f.valor(2).toString(),
                              f.valor(3).toString(), f.valor(4).toString(), f.valor(5).toString());
        EXPECT_EQ(filas, (QStringList{QStringLiteral("1|A-001|Lámpara de pie «ñandú»|3.5|7.25|15/03/2024"),
                                      QStringLiteral("2|A-002|Cafetera exprés|12|19.99|01/02/2023"),
                                      QStringLiteral("3|B'003|Tostadora|0|25.5|29/02/2024"),
                                      QStringLiteral("4|007|Ñoquis ÁÉÍÓÚ|0.125|1234.5|31/12/1999")}));
        // Into a Date column a date cell is stored as its day.
        const Informe_Importacion p = vertula::Vuelca_Datos({&h, proveedores, {}, m_ruta, QStringLiteral("Proveedores")});
        ASSERT_TRUE(p.ok) << p.error.toStdString();
        EXPECT_EQ(p.anadidos, 4);
        EXPECT_EQ(b.consultaValor(QStringLiteral("SELECT group_concat(UCFecha, ',') FROM "
                                                 "(SELECT UCFecha FROM Proveedores ORDER BY rowid)"))
                      .toString(),
                  QStringLiteral("2024-03-15 00:00:00,2023-02-01 00:00:00,2024-02-29 00:00:00,1999-12-31 00:00:00"));
    }
}

TEST_F(Importacion, TreintaFilasVaciasNoAcabanLaHojaYTreintaYUnaSi) {
    for (int vacias : {30, 31}) {
        std::vector<hoja::Fila> filas = {{t(QStringLiteral("P1-%1").arg(vacias).toUtf8().constData()), t("uno")}};
        for (int i = 0; i < vacias; ++i)
            filas.push_back({hoja::Celda(), hoja::Celda(), hoja::Celda(), hoja::Celda(), t("fuera de lo emparejado")});
        filas.push_back({t(QStringLiteral("P2-%1").arg(vacias).toUtf8().constData()), t("dos")});
        const Informe_Importacion r = importa(filas, arts());
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.anadidos, vacias == 30 ? 2 : 1) << vacias;
    }
}

TEST_F(Importacion, ContadorDeTextoSigueAlMayorNumero) {
    {
        db::Base b = base();
        for (const char* c : {"12", "A7", "9B"})
            ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES (?, 'x')"),
                                  {QString::fromUtf8(c)}));
    }
    const QList<Campo_Definido> c = {campo("Codigo", 0, 0, 0, 0, -1), campo("Nombre", 1, 0, 1, 1, 1),
                                     campo("Dto", 2, 1, 0, 0, 2)};
    const Informe_Importacion r =
        importa({{t("Ana"), n(1)}, {t(""), n(2)}, {t("Luis"), n(3)}}, c, QStringLiteral("Clientes"),
                {QStringLiteral("Observaciones = Nombre"), QStringLiteral("Dto=5"), QStringLiteral("Familia=GENERAL"),
                 QStringLiteral("NoHay=5"), QStringLiteral("sin igual")});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.rechazos.size(), 1);
    EXPECT_EQ(r.avisos.size(), 1);  // NoHay: the table lacks it
    db::Base b = base();
    const db::Filas f = b.consulta(QStringLiteral(
        "SELECT Codigo, Observaciones, Dto FROM Clientes WHERE Nombre IN ('Ana', 'Luis') ORDER BY Codigo"));
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0].valor(0).toString(), QStringLiteral("13"));
    EXPECT_EQ(f[0].valor(1).toString(), QStringLiteral("Ana"));
    EXPECT_EQ(f[0].valor(2).toDouble(), 5.0);
    EXPECT_EQ(f[1].valor(0).toString(), QStringLiteral("14"));
}

TEST_F(Importacion, SeNieganLosUsuariosYLoQueNoEncaja) {
    const QList<Campo_Definido> v = {campo("Codigo", 1, 0, 1, 1, 1), campo("Password", 1, 0, 0, 0, 2)};
    const Informe_Importacion r = importa({{t("ADMIN"), t("x")}}, v, QStringLiteral("vendedores"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.startsWith(QStringLiteral("La tabla vendedores no se puede importar"))) << r.error.toStdString();
    EXPECT_FALSE(importa({{t("A")}}, arts(), QStringLiteral("NoExiste")).ok);
    QList<Campo_Definido> mal = arts();
    mal[3].Nombre = QStringLiteral("Falta");
    const Informe_Importacion f = importa({{t("A")}}, mal);
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.error, QStringLiteral("El campo Existencias no existe en la tabla Arts."));
    EXPECT_TRUE(filasArts().isEmpty());
}

TEST_F(Importacion, UnValorQueLaTablaRehusaSeListaYElRestoSeGuarda) {
    {
        db::Base b = base();
        ASSERT_TRUE(b.ejecuta(QStringLiteral(
            "CREATE TABLE Piezas (Codigo VARCHAR(10) COLLATE NOCASE, Cantidad DOUBLE CHECK (Cantidad >= 0))")));
    }
    const QList<Campo_Definido> c = {campo("Codigo", 1, 0, 1, 1, 1), campo("Cantidad", 2, 1, 0, 0, 2)};
    const Informe_Importacion r =
        importa({{t("P1"), n(1)}, {t("P2"), n(-1)}, {t("P3"), n(3)}}, c, QStringLiteral("Piezas"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.anadidos, 2);
    ASSERT_EQ(r.rechazos.size(), 1);
    EXPECT_TRUE(r.rechazos[0].startsWith(QStringLiteral("El registro 2 no fue importado: "))) << r.rechazos[0].toStdString();
    db::Base b = base();
    EXPECT_EQ(b.consultaValor(QStringLiteral("SELECT group_concat(Codigo) FROM Piezas")).toString(),
              QStringLiteral("P1,P3"));
}

// New records are written many to a statement: a refused one among them is
// still the only one left out, listed in row order, the counter numbering
// the others as one by one would; a key met again finds the record of an
// earlier row not yet written, in both letter cases. So too in a batch
// past one statement's rows, which waits in the staging table and is moved
// by one statement: the refused row among the rows set apart sends the
// whole batch back, numbered afresh.
TEST_F(Importacion, UnRechazoEntreLasAltasNoCambiaLaNumeracionNiElOrden) {
    for (const int resto : {300, 9000}) {
        SCOPED_TRACE(resto);
        {
            db::Base b = base();
            ASSERT_TRUE(b.ejecuta(QStringLiteral("DROP TABLE IF EXISTS Piezas")));
            ASSERT_TRUE(b.ejecuta(QStringLiteral("CREATE TABLE Piezas (Num LONG INTEGER, Codigo VARCHAR(10) COLLATE "
                                                 "NOCASE, Cantidad DOUBLE CHECK (Cantidad >= 0))")));
        }
        const QList<Campo_Definido> c = {campo("Num", 0, 0, 0, 0, -1), campo("Codigo", 1, 0, 1, 1, 1),
                                         campo("Cantidad", 2, 2, 0, 0, 2)};
        std::vector<hoja::Fila> filas = {{t("P1"), n(1)}, {t("P2"), n(-1)}, {t("P3"), n(3)}, {t(""), n(4)},
                                         {t("P5"), n(5)}, {t("p1"), n(10)}};
        const int malo = resto - 20;  // among the last rows, after two statements' worth
        for (int i = 0; i < resto; ++i)
            filas.push_back({t(QStringLiteral("M%1").arg(i).toUtf8().constData()), n(i == malo ? -2 : 1)});
        filas.push_back({t("m7"), n(2)});
        const Informe_Importacion r = importa(filas, c, QStringLiteral("Piezas"));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(r.anadidos, 2 + resto);
        EXPECT_EQ(r.actualizados, 2);
        ASSERT_EQ(r.rechazos.size(), 3);
        EXPECT_TRUE(r.rechazos[0].startsWith(QStringLiteral("El registro 2 no fue importado: ")))
            << r.rechazos[0].toStdString();
        EXPECT_EQ(r.rechazos[1], QStringLiteral("El registro 4 no fue importado porque el campo Codigo estaba vacío."));
        EXPECT_TRUE(r.rechazos[2].startsWith(QStringLiteral("El registro %1 no fue importado: ").arg(7 + malo)))
            << r.rechazos[2].toStdString();
        db::Base b = base();
        EXPECT_EQ(b.consultaValor(QStringLiteral("SELECT group_concat(Num || ':' || Codigo || ':' || Cantidad, ' ') FROM "
                                                 "(SELECT * FROM Piezas WHERE Num <= 3 OR Codigo IN ('m7', ?, ?) "
                                                 "ORDER BY Num)"),
                                  {QStringLiteral("M%1").arg(malo - 1), QStringLiteral("M%1").arg(malo + 1)})
                      .toString(),
                  QStringLiteral("1:p1:11.0 2:P3:3.0 3:P5:5.0 11:m7:3.0 %1:M%2:1.0 %3:M%4:1.0")
                      .arg(3 + malo)
                      .arg(malo - 1)
                      .arg(4 + malo)
                      .arg(malo + 1));
        EXPECT_EQ(b.consultaValor(QStringLiteral("SELECT MAX(Num) || ' ' || COUNT(*) FROM Piezas")).toString(),
                  QStringLiteral("%1 %1").arg(2 + resto));
    }
}

// A batch past one statement's rows, set apart in the staging table and
// moved by one statement, stores every column as batches of one statement
// store the same rows (imported in six runs here): the counter, the keys,
// the till prices, what the card would give, the trigram index as its
// searches see it.
TEST_F(Importacion, UnLoteApartadoGuardaLoMismoQueLotesDeUnaSentencia) {
    QList<Campo_Definido> campos = arts();
    campos << campo("iva", 2, 1, 0, 0, 5);
    std::vector<hoja::Fila> filas;
    for (int i = 1; i <= 6000; ++i)
        filas.push_back({t(qPrintable(QStringLiteral("Cód-%1").arg(i))),
                         t(qPrintable(QStringLiteral("Tornillo Ñandú %1").arg(i % 97))), n(i % 13), n(i * 0.37),
                         i % 5 ? n(21) : t("")});
    auto contenido = [this] {
        db::Base b = base();
        QStringList l;
        for (const db::Fila& f : b.consulta(QStringLiteral("SELECT * FROM Arts ORDER BY rowid"))) {
            QStringList v;
            for (int i = 0; i < f.columnas(); ++i)
                v << QString::fromLatin1(f.valor(i).typeName()) + u'=' + f.valor(i).toString();
            l << v.join(u'|');
        }
        for (const QString& busca : {QStringLiteral("ndú 4"), QStringLiteral("llo"), QStringLiteral("Ñan")})
            l << b.consultaValor(QStringLiteral("SELECT group_concat(rowid) FROM (SELECT rowid FROM Arts_texto "
                                                "WHERE Arts_texto MATCH ? ORDER BY rowid)"),
                                 {u'"' + busca + u'"'})
                     .toString();
        EXPECT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Arts_texto (Arts_texto) VALUES ('integrity-check')")))
            << b.ultimoError().toStdString();
        return l;
    };
    Informe_Importacion r = importa(filas, campos);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(r.anadidos, 6000);
    const QStringList apartado = contenido();
    ASSERT_EQ(apartado.size(), 6003);
    EXPECT_FALSE(apartado.last().isEmpty());
    {
        db::Base b = base();
        ASSERT_TRUE(b.ejecuta(QStringLiteral("DELETE FROM Arts")));
    }
    for (int desde = 0; desde < 6000; desde += 1000) {
        r = importa(std::vector<hoja::Fila>(filas.begin() + desde, filas.begin() + desde + 1000), campos);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        ASSERT_EQ(r.anadidos, 1000);
    }
    EXPECT_EQ(contenido(), apartado);
}

// A constraint across rows refuses the later row, as one by one would,
// also when the earlier one is a new record still in its batch.
TEST_F(Importacion, UnaRestriccionEntreFilasRechazaLaPosterior) {
    {
        db::Base b = base();
        ASSERT_TRUE(b.ejecuta(QStringLiteral("CREATE TABLE Cajas (Codigo VARCHAR(10) COLLATE NOCASE, "
                                             "Ref VARCHAR(10) UNIQUE)")));
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Cajas VALUES ('VIEJA', 'R0')")));
    }
    const QList<Campo_Definido> c = {campo("Codigo", 1, 0, 1, 1, 1), campo("Ref", 1, 0, 0, 0, 2)};
    const Informe_Importacion r =
        importa({{t("NUEVA"), t("R1")}, {t("VIEJA"), t("R1")}, {t("OTRA"), t("R2")}}, c, QStringLiteral("Cajas"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.anadidos, 2);
    EXPECT_EQ(r.actualizados, 0);
    ASSERT_EQ(r.rechazos.size(), 1);
    EXPECT_TRUE(r.rechazos[0].startsWith(QStringLiteral("El registro 2 no fue importado: "))) << r.rechazos[0].toStdString();
    db::Base b = base();
    EXPECT_EQ(b.consultaValor(QStringLiteral("SELECT group_concat(Codigo || '=' || Ref, ' ') FROM "
                                             "(SELECT * FROM Cajas ORDER BY rowid)"))
                  .toString(),
              QStringLiteral("VIEJA=R0 NUEVA=R1 OTRA=R2"));
}

TEST_F(Importacion, UnaBaseOcupadaNoCambiaNada) {
    db::Base::fijaEsperaPorDefecto(50);
    {
        db::Base otra = base();
        ASSERT_TRUE(otra.ejecuta(QStringLiteral("BEGIN IMMEDIATE")));
        const Informe_Importacion r = importa({{t("A1"), t("x")}}, arts());
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, QStringLiteral("La base de datos está ocupada por otro puesto; inténtelo de nuevo"));
        ASSERT_TRUE(otra.ejecuta(QStringLiteral("ROLLBACK")));
    }
    db::Base::fijaEsperaPorDefecto(db::Base::kEsperaMs);
    EXPECT_TRUE(filasArts().isEmpty());
    EXPECT_TRUE(importa({{t("A1"), t("x")}}, arts()).ok);
    EXPECT_EQ(filasArts().size(), 1);
}

TEST_F(Importacion, UnProcesoMuertoAMitadNoDejaNada) {
    std::vector<hoja::Fila> filas;
    for (int i = 0; i < 20000; ++i)
        filas.push_back({t(QStringLiteral("K%1").arg(i).toUtf8().constData()), t("x"), n(i)});
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        close(tubo[0]);
        Hoja_Origen h(filas);
        (void)vertula::Vuelca_Datos({&h, arts(), {}, m_ruta, QStringLiteral("Arts")}, [&](int fila, int) {
            if (fila == 5000) {
                (void)!write(tubo[1], "x", 1);
                ::pause();  // killed here, mid-run
            }
        });
        _exit(0);
    }
    close(tubo[1]);
    char c = 0;
    ASSERT_EQ(read(tubo[0], &c, 1), 1);
    kill(hijo, SIGKILL);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    close(tubo[0]);
    db::Base b = base();
    EXPECT_EQ(b.consultaValor(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_TRUE(filasArts().isEmpty());
}

// A statement that fails for another reason than its row (here a trigger
// of the file that calls what SQLite does not allow) stops the run, also
// when it moves a batch set apart, and leaves the table as it was: the
// rows written before it in the same run are gone too.
TEST_F(Importacion, UnFalloQueNoEsDeUnaFilaNoDejaNada) {
    {
        db::Base b = base();
        ASSERT_TRUE(b.ejecuta(QStringLiteral("CREATE TABLE Piezas (Num LONG INTEGER, Codigo VARCHAR(10) COLLATE NOCASE, "
                                             "Cantidad DOUBLE)")));
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Piezas VALUES (1, 'VIEJA', 5)")));
        ASSERT_TRUE(b.ejecuta(QStringLiteral("CREATE TRIGGER Piezas_rompe AFTER INSERT ON Piezas WHEN NEW.Codigo = "
                                             "'ROMPE' BEGIN SELECT load_extension('no_existe'); END")));
    }
    const QList<Campo_Definido> c = {campo("Num", 0, 0, 0, 0, -1), campo("Codigo", 1, 0, 1, 1, 1),
                                     campo("Cantidad", 2, 2, 0, 0, 2)};
    for (const int filas : {10, 9000}) {  // one statement's rows, and a batch set apart
        SCOPED_TRACE(filas);
        std::vector<hoja::Fila> hoja;
        for (int i = 1; i <= filas; ++i)
            hoja.push_back({t(i == filas - 3 ? "ROMPE" : qPrintable(QStringLiteral("N%1").arg(i))), n(1)});
        hoja.push_back({t("vieja"), n(2)});  // found: the batch is written before it
        const Informe_Importacion r = importa(hoja, c, QStringLiteral("Piezas"));
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.isEmpty()) << r.error.toStdString();
        EXPECT_EQ(r.anadidos, 0);
        db::Base b = base();
        EXPECT_EQ(b.consultaValor(QStringLiteral("SELECT group_concat(Num || ':' || Codigo || ':' || Cantidad) FROM "
                                                 "Piezas"))
                      .toString(),
                  QStringLiteral("1:VIEJA:5.0"));
    }
}

// What a row gives an article, beside the card's save from the same
// values: the price in both currencies, the till prices in both, and for a
// new article without a rate the shop's (orvi.ini, 21); no price levels,
// stock control on, no serial number. A found article keeps what the row
// does not give, its rate too when the tax cell is empty.
TEST_F(Importacion, UnArticuloGuardaLoQueLaFichaLeDaria) {
    entorno::escribe(QStringLiteral("orvi.ini"), "IVA\r\n21\r\n\r\n0\r\n0\r\n");  // as the tax dialog saves it
    auto fila = [this](const QString& codigo) {
        db::Base b = base();
        const db::Filas f = b.consulta(QStringLiteral("SELECT PVPMon1, PVPMon2, PVPTickets1, PVPTickets2, iva, NivelPrec, "
                                                      "calmacen, Especifica FROM Arts WHERE CBarras = ?"),
                                       {codigo});
        QStringList l;
        for (int i = 0; !f.isEmpty() && i < 8; ++i)
            l << f.first().valor(i).toString();
        return l.join(u'|');
    };
    const QList<Campo_Definido> sinTasa = arts();
    QList<Campo_Definido> conTasa = arts();
    conTasa << campo("iva", 2, 1, 0, 0, 5);
    const struct {
        const char* caso;
        QList<Campo_Definido> campos;
        QStringList asignaciones;
        std::vector<hoja::Fila> filas;
        const char* esperado;
    } casos[] = {
        {"sin columna de impuesto", sinTasa, {}, {{t("A"), t("Bombilla"), n(1), n(10)}}, "10|10|12.1|12.1|21|0|1|0"},
        {"con su impuesto", conTasa, {}, {{t("A"), t("Bombilla"), n(1), n(10), n(10)}}, "10|10|11|11|10|0|1|0"},
        {"exento", conTasa, {}, {{t("A"), t("Bombilla"), n(1), n(10), n(0)}}, "10|10|10|10|0|0|1|0"},
        {"impuesto vacío", conTasa, {}, {{t("A"), t("Bombilla"), n(1), n(10), t("")}}, "10|10|12.1|12.1|21|0|1|0"},
        {"precio con coma", sinTasa, {}, {{t("A"), t("Bombilla"), n(1), t("2,5")}}, "2.5|2.5|3.03|3.03|21|0|1|0"},
        {"la otra moneda asignada", sinTasa, {QStringLiteral("PVPMon2 = 8"), QStringLiteral("calmacen = 0")},
         {{t("A"), t("Bombilla"), n(1), n(10)}}, "10|8|12.1|9.68|21|0|0|0"},
        {"el impuesto asignado", sinTasa, {QStringLiteral("iva = 4")}, {{t("A"), t("Bombilla"), n(1), n(10)}},
         "10|10|10.4|10.4|4|0|1|0"},
        {"se encuentra y cambia de precio", conTasa, {},
         {{t("A"), t("Bombilla"), n(1), n(10), n(10)}, {t("a"), t("Bombilla"), n(1), n(20), t("")}},
         "20|20|22|22|10|0|1|0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        {
            db::Base b = base();
            ASSERT_TRUE(b.ejecuta(QStringLiteral("DELETE FROM Arts")));
        }
        const Informe_Importacion r = importa(c.filas, c.campos, QStringLiteral("Arts"), c.asignaciones);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_TRUE(r.rechazos.isEmpty()) << r.rechazos.join(u'\n').toStdString();
        EXPECT_EQ(fila(QStringLiteral("A")), QString::fromUtf8(c.esperado));
    }
}

// A new client gets the price level a new card gives it (1); a found one
// keeps its own.
TEST_F(Importacion, UnClienteNuevoTieneElNivelDePreciosDeLaFicha) {
    const QList<Campo_Definido> campos = {campo("Codigo", 0, 0, 0, 0, -1), campo("Nombre", 1, 0, 1, 1, 1),
                                          campo("Dto", 2, 1, 0, 0, -1)};
    ASSERT_TRUE(importa({{t("Ana")}}, campos, QStringLiteral("Clientes")).ok);
    {
        db::Base b = base();
        EXPECT_EQ(b.consultaValor(QStringLiteral("SELECT NivelPrec FROM Clientes WHERE Nombre = 'Ana'")).toString(),
                  QStringLiteral("1"));
        ASSERT_TRUE(b.ejecuta(QStringLiteral("UPDATE Clientes SET NivelPrec = 3")));
    }
    ASSERT_TRUE(importa({{t("Ana")}}, campos, QStringLiteral("Clientes")).ok);
    db::Base b = base();
    EXPECT_EQ(b.consultaValor(QStringLiteral("SELECT NivelPrec FROM Clientes WHERE Nombre = 'Ana'")).toString(),
              QStringLiteral("3"));
}

}  // namespace
