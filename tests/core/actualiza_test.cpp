#include "core/datos/escritura_ventas.h"
#include "tests/core/datos_prueba.h"

#include "core/datos/actualiza.h"
#include "core/datos/bases.h"
#include "core/datos/filas_contadores.h"
#include "core/datos/revision_bases.h"
#include "core/principal/arranque.h"

#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>

namespace {

using prueba::CarpetaDatos;

class Actualiza : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        Basico::fijaHoy(QDate(2006, 3, 2));
        prueba::creaBase(QStringLiteral("Ventas.mdb"), esquema::ventasBase());
    }
    db::Base ventas() { return prueba::abre(QStringLiteral("Ventas.mdb")); }
};

TEST_F(Actualiza, MaestraRecienEnviada_QuedaCompletaYSembradaUnaVez) {
    for (int i = 0; i < 3; ++i)
        esquema::Actualiza();
    db::Base v = ventas();
    EXPECT_EQ(prueba::faltan(v, prueba::esquemaCompletoVentas(false)), QStringList());
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT Nombre FROM Bancos ORDER BY rowid")),
              (QStringList{"Caja", "Tarjeta"}));
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT Nombre || '/' || Banco || '/' || Comision FROM FPago")),
              (QStringList{"Efectivo/Caja/0.0", "Tarjeta/Tarjeta/0.0"}));
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT nombre FROM Estado ORDER BY rowid")),
              (QStringList{"Pendiente", "En curso", "Finalizado", "Entregado"}));
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT Nombre_Form || '=' || Contador FROM Contadores")),
              QStringList{"Movs=0"});
    EXPECT_EQ(prueba::cuenta(v, QStringLiteral("Series")), 1);
}

TEST_F(Actualiza, BancosExistentesVacios_NoSeSiembran) {
    {
        db::Base v = ventas();
        EXPECT_TRUE(v.ejecuta(QStringLiteral("CREATE TABLE Bancos (Nombre VARCHAR(50))")));
    }
    esquema::Actualiza();
    db::Base v = ventas();
    EXPECT_EQ(prueba::cuenta(v, QStringLiteral("Bancos")), 0);
}

TEST_F(Actualiza, FormasDePago_SinBancoSeVanYLasDosFijasVuelven) {
    {
        // A payment-method table from before banks existed.
        db::Base v = ventas();
        EXPECT_TRUE(v.ejecuta(QStringLiteral("CREATE TABLE FPago (Nombre VARCHAR(50))")));
        for (const char* n : {"Contado", "Efectivo", "Giro"})
            EXPECT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO FPago (Nombre) VALUES (?)"), {QString::fromUtf8(n)}));
    }
    esquema::Actualiza();
    db::Base v = ventas();
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT Nombre || '/' || Banco FROM FPago ORDER BY Nombre")),
              (QStringList{"Efectivo/Caja", "Tarjeta/Tarjeta"}));

    // Deleted by the user: back at the next login. Another bank does not count.
    EXPECT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM FPago WHERE Nombre = 'Efectivo'")));
    EXPECT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO FPago (Nombre, Banco, Comision) VALUES ('efectivo', 'BBVA', 1)")));
    esquema::Actualiza();
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT Nombre || '/' || Banco FROM FPago ORDER BY Banco")),
              (QStringList{"efectivo/BBVA", "Efectivo/Caja", "Tarjeta/Tarjeta"}));
}

TEST_F(Actualiza, CuentaDelCliente_SeEnsanchaUnaSolaVezSinPerderla) {
    {
        db::Base v = ventas();
        EXPECT_TRUE(v.ejecuta(QStringLiteral("ALTER TABLE Clientes ADD COLUMN CCC VARCHAR(20)")));
        EXPECT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, CCC) VALUES ('1', '00491500051234567892')")));
        EXPECT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo) VALUES ('2')")));
    }
    esquema::Actualiza();
    db::Base v = ventas();
    EXPECT_EQ(prueba::tipoColumna(v, QStringLiteral("Clientes"), QStringLiteral("CCC")), QStringLiteral("VARCHAR(40)"));
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT CCC FROM Clientes ORDER BY Codigo")),
              (QStringList{"00491500051234567892", "<Null>"}));
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT CCCN FROM Clientes ORDER BY Codigo")),
              (QStringList{"00491500051234567892", "<Null>"}));

    // Later runs leave it alone, also a longer account written since.
    EXPECT_TRUE(v.ejecuta(QStringLiteral("UPDATE Clientes SET CCC = 'ES7600491500051234567892' WHERE Codigo = '2'")));
    esquema::Actualiza();
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT CCC FROM Clientes ORDER BY Codigo")),
              (QStringList{"00491500051234567892", "ES7600491500051234567892"}));
}

// Old installations: year files for 2003 and 2005 only, made with the older
// column set, and one before 2000.
TEST_F(Actualiza, BasesDeAnoAntiguas_SeActualizanEnSuSitio) {
    for (const char* f : {"2003.mdb", "2005.mdb", "1999.mdb"})
        prueba::creaBase(QString::fromUtf8(f), esquema::anoAntiguo());
    {
        db::Base b = prueba::abre(QStringLiteral("2005.mdb"));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("CREATE TABLE Vencimientos (ID LONG, Corrector INT, Fecha VARCHAR(8), Importe SINGLE, "
                                 "Nombre_Form VARCHAR(30))")));
        for (const QVariant& f : {QVariant(QStringLiteral("20050101")), QVariant(QString("")), QVariant()})
            EXPECT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Vencimientos (ID, Fecha) VALUES (1, ?)"), {f}));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO GralTicket (Numero) VALUES (4)")));
    }
    const QStringList antes = prueba::ficheros();
    esquema::Actualiza();
    QStringList despues = prueba::ficheros();
    despues.removeAll(Basico::kEscrituraVentas);  // the record of our last write into Ventas.mdb
    EXPECT_EQ(despues, antes);  // no year file made

    for (const char* f : {"2003.mdb", "2005.mdb"}) {
        db::Base b = prueba::abre(QString::fromUtf8(f));
        SCOPED_TRACE(f);
        for (const char* t : {"Movimientos", "Saldo", "Cierre", "Vencimientos", "Cobros", "GralACompra", "DetACompra",
                              "ObraACompra", "GralPed", "DetPed", "ObraPed"})
            EXPECT_TRUE(b.existeTabla(QString::fromUtf8(t))) << t;
        EXPECT_TRUE(prueba::tieneColumna(b, QStringLiteral("Vencimientos"), QStringLiteral("Serie")));
        EXPECT_TRUE(prueba::tieneColumna(b, QStringLiteral("Cobros"), QStringLiteral("Serie")));
        for (const QString& k : esquema::tiposActuales()) {
            for (const char* c : {"CodSintoma", "Tecnico", "CProv", "NumeroT", "Estado", "Tfno2", "Movil", "Serie"})
                EXPECT_TRUE(prueba::tieneColumna(b, QStringLiteral("Gral") + k, QString::fromUtf8(c))) << k.toStdString() << c;
            for (const char* c : {"Serie", "NSerie"})
                EXPECT_TRUE(prueba::tieneColumna(b, QStringLiteral("Det") + k, QString::fromUtf8(c))) << k.toStdString() << c;
            EXPECT_TRUE(prueba::tieneColumna(b, QStringLiteral("Obra") + k, QStringLiteral("Tecnico"))) << k.toStdString();
            EXPECT_TRUE(prueba::tieneColumna(b, QStringLiteral("Gral") + k, QStringLiteral("CCC"))) << k.toStdString();
        }
        EXPECT_TRUE(prueba::tieneColumna(b, QStringLiteral("GralTicket"), QStringLiteral("Desglose")));
        // The purchase-delivery header made here has its series at once.
        EXPECT_TRUE(prueba::tieneColumna(b, QStringLiteral("GralACompra"), QStringLiteral("Serie")));
        for (const QString& k : esquema::tiposNombreObra())
            EXPECT_TRUE(esquema::esTextoLargo(b, QStringLiteral("Obra") + k, QStringLiteral("Nombre")));
    }
    // Empty maturity dates are dated yesterday; the others stay.
    db::Base b5 = prueba::abre(QStringLiteral("2005.mdb"));
    EXPECT_EQ(prueba::textos(b5, QStringLiteral("SELECT Fecha FROM Vencimientos ORDER BY rowid")),
              (QStringList{"20050101", "20060301", "20060301"}));

    // Before 2000 only the steps that start in 1900 reach it.
    db::Base b99 = prueba::abre(QStringLiteral("1999.mdb"));
    EXPECT_TRUE(prueba::tieneColumna(b99, QStringLiteral("GralFact"), QStringLiteral("CCC")));
    EXPECT_FALSE(b99.existeTabla(QStringLiteral("Movimientos")));
    EXPECT_FALSE(prueba::tieneColumna(b99, QStringLiteral("GralFact"), QStringLiteral("Serie")));

    // Twice more: the same schema.
    const QString volcado = prueba::volcado(QStringLiteral("2005.mdb"));
    esquema::Actualiza();
    esquema::Actualiza();
    EXPECT_EQ(prueba::volcado(QStringLiteral("2005.mdb")), volcado);
}

TEST_F(Actualiza, NombresDeManoDeObra_NuncaSeCortan) {
    const QString largo = QString(200, u'ñ');
    const QString corto = QStringLiteral("Revisión");
    // Long text already (as every creator makes it), and a limited text of
    // an older layout holding a name longer than its size.
    prueba::creaBase(QStringLiteral("2004.mdb"),
                     {esquema::tabla(QStringLiteral("ObraFact"), QStringLiteral("Numero Long, Nombre Memo, Horas Single")),
                      esquema::tabla(QStringLiteral("ObraAlb"),
                                     QStringLiteral("Numero Long, Nombre VarChar(50), Horas Single"))});
    {
        db::Base b = prueba::abre(QStringLiteral("2004.mdb"));
        for (const char* t : {"ObraFact", "ObraAlb"})
            for (const QString& n : {largo, corto})
                EXPECT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO %1 (Numero, Nombre, Horas) VALUES (1, ?, 2)").arg(QString::fromUtf8(t)),
                          {n}));
    }
    esquema::Actualiza();
    esquema::Actualiza();
    db::Base b = prueba::abre(QStringLiteral("2004.mdb"));
    for (const char* t : {"ObraFact", "ObraAlb"}) {
        EXPECT_EQ(prueba::textos(b, QStringLiteral("SELECT Nombre FROM %1 ORDER BY rowid").arg(QString::fromUtf8(t))),
                  (QStringList{largo, corto}))
            << t;
        EXPECT_TRUE(esquema::esTextoLargo(b, QString::fromUtf8(t), QStringLiteral("Nombre"))) << t;
        EXPECT_EQ(prueba::textos(b, QStringLiteral("SELECT Horas FROM %1").arg(QString::fromUtf8(t))),
                  (QStringList{"2", "2"}));
    }
    // Only the limited one needed the copy column.
    EXPECT_FALSE(prueba::tieneColumna(b, QStringLiteral("ObraFact"), QStringLiteral("Puente")));
    EXPECT_TRUE(prueba::tieneColumna(b, QStringLiteral("ObraAlb"), QStringLiteral("Puente")));
}

TEST_F(Actualiza, UnidadesConComa_PasanANumeroConPunto) {
    // Lines saved as typed by an older version; the header lacks the sign.
    prueba::creaBase(QStringLiteral("2005.mdb"),
                     {esquema::tabla(QStringLiteral("GralFact"), QStringLiteral("Numero Long")),
                      esquema::tabla(QStringLiteral("DetFact"), QStringLiteral("Numero Long, Cantidad VarChar(15)")),
                      esquema::tabla(QStringLiteral("DetAlb"), QStringLiteral("Numero Long, Cantidad VarChar(15)"))});
    {
        db::Base b = prueba::abre(QStringLiteral("2005.mdb"));
        for (const char* c : {"2,5", "7", "1.234,5", "1.5", "caja"})
            EXPECT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO DetFact (Numero, Cantidad) VALUES (1, ?)"),
                                  {QString::fromUtf8(c)}));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO DetAlb (Numero, Cantidad) VALUES (1, '0,25')")));
    }
    esquema::Actualiza();
    db::Base b = prueba::abre(QStringLiteral("2005.mdb"));
    EXPECT_EQ(prueba::textos(b, QStringLiteral("SELECT Cantidad FROM DetFact ORDER BY rowid")),
              (QStringList{"2.5", "7", "1234.5", "1.5", "caja"}))
        << "a text that is no number is left as it is";
    EXPECT_EQ(prueba::textos(b, QStringLiteral("SELECT Cantidad FROM DetAlb")), QStringList{"0.25"});
    EXPECT_DOUBLE_EQ(b.consultaValor(QStringLiteral("SELECT SUM(Cantidad) FROM DetFact WHERE Cantidad <> 'caja'")).toDouble(),
                     1245.5);
    EXPECT_TRUE(prueba::tieneColumna(b, QStringLiteral("GralFact"), QStringLiteral("Signo")));
}

TEST_F(Actualiza, PasosDeOtrasCarpetas_EnSuSitioYEnOrden) {
    QStringList orden;
    for (const QString& p : esquema::pasosExternos())
        ASSERT_TRUE(esquema::registraPaso(p, [&orden, p] { orden.append(p); }));
    EXPECT_FALSE(esquema::registraPaso(QStringLiteral("frmOtro.Actualiza"), [] {}));
    esquema::Actualiza();
    EXPECT_EQ(orden, (QStringList{"frmMatTecn.Actualiza_Material_Tecnicos", "frmNivelPrec.Actualiza_Nivel_Precios",
                                  "frmAparato.Actualiza_Garantia", "Basico.Lee_Impuestos",
                                  "frmArts.Actualiza_PVP_Tickets", "frmAgenda.Actualiza_Agenda"}));
}

int version(const QString& fichero) {
    db::Base b = prueba::abre(fichero);
    return esquema::versionEsquema(b);
}

// Each file records its schema version once it holds the whole catalogue;
// the next login passes over it in one statement.
TEST_F(Actualiza, VersionPorFichero_ElQueEstaAlDiaSePasaPorAlto) {
    for (const char* f : {"2004.mdb", "2005.mdb"})
        prueba::creaBase(QString::fromUtf8(f), esquema::anoAntiguo());
    // An appliance file without its table can never be complete.
    prueba::creaBase(QStringLiteral("Aparatos.mdb"), {esquema::tabla(QStringLiteral("Otra"), QStringLiteral("A Long"))});
    QFile::copy(prueba::fuente(QStringLiteral("share/Blanco.mdb")), prueba::ruta(QStringLiteral("Blanco.mdb")));
    ASSERT_TRUE(Basico::Crea_CPostal());  // made current
    EXPECT_EQ(version(QStringLiteral("CPostal.mdb")), esquema::kVersionEsquema);

    esquema::InformeActualizacion informe = esquema::Actualiza();
    EXPECT_EQ(informe.actualizadas, (QStringList{"Ventas.mdb", "2004.mdb", "2005.mdb"}));
    EXPECT_EQ(informe.alDia, QStringList{"CPostal.mdb"});
    EXPECT_TRUE(informe.avisos.isEmpty());
    for (const char* f : {"Ventas.mdb", "2004.mdb", "2005.mdb"})
        EXPECT_EQ(version(QString::fromUtf8(f)), esquema::kVersionEsquema) << f;
    EXPECT_EQ(version(QStringLiteral("Aparatos.mdb")), 0);
    {
        db::Base b = prueba::abre(QStringLiteral("2005.mdb"));
        EXPECT_EQ(prueba::faltan(b, prueba::esquemaCompletoAno()), QStringList());
        EXPECT_EQ(prueba::textos(b, QStringLiteral("SELECT sql FROM sqlite_schema WHERE name = 'ix_DetFact_Numero'")),
                  QStringList{"CREATE INDEX \"ix_DetFact_Numero\" ON \"DetFact\" (\"Numero\")"});
        // A file passed over is not even looked at: a table dropped since
        // stays dropped until the version says otherwise.
        ASSERT_TRUE(b.ejecuta(QStringLiteral("DROP TABLE Cita")));
        db::Base v = ventas();
        EXPECT_TRUE(v.consultaValor(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name = 'ix_Arts_Concepto'"))
                        .toBool());
    }

    informe = esquema::Actualiza();
    EXPECT_EQ(informe.alDia, (QStringList{"Ventas.mdb", "CPostal.mdb", "2004.mdb", "2005.mdb"}));
    EXPECT_TRUE(informe.actualizadas.isEmpty());  // the incomplete file is tried again, and again incomplete
    EXPECT_FALSE(prueba::abre(QStringLiteral("2005.mdb")).existeTabla(QStringLiteral("Cita")));

    // An older version is upgraded again; a year made by the program is current at once.
    EXPECT_TRUE(prueba::abre(QStringLiteral("2005.mdb")).ejecuta(QStringLiteral("PRAGMA user_version = 0")));
    ASSERT_TRUE(Basico::Crea_Base_Ano(2003));
    informe = esquema::Actualiza();
    EXPECT_EQ(informe.actualizadas, QStringList{"2005.mdb"});
    EXPECT_EQ(informe.alDia, (QStringList{"Ventas.mdb", "CPostal.mdb", "2003.mdb", "2004.mdb"}));
    EXPECT_TRUE(prueba::abre(QStringLiteral("2005.mdb")).existeTabla(QStringLiteral("Cita")));
}

// Another station holds a write transaction on a year file: the login waits
// for it once, leaves it as it is with one message, and upgrades it at the
// next login. The later steps do not reach it either.
TEST_F(Actualiza, OtroPuestoEscribiendo_ElFicheroQuedaParaElProximoInicio) {
    for (const char* f : {"1999.mdb", "2004.mdb", "2005.mdb"})
        prueba::creaBase(QString::fromUtf8(f), esquema::anoAntiguo());
    QList<int> visitados;
    esquema::registraPaso(esquema::kPasoAgenda, [&visitados] {
        Basico::recorreAnos(Basico::Primer_Ano(), Basico::anoActual(),
                            [&visitados](int ano, db::Base&) { visitados.append(ano); });
    });
    const QString antes = prueba::volcado(QStringLiteral("2005.mdb"));
    db::Base otroPuesto = prueba::abre(QStringLiteral("2005.mdb"));
    ASSERT_TRUE(otroPuesto.ejecuta(QStringLiteral("BEGIN IMMEDIATE")));

    QElapsedTimer reloj;
    reloj.start();
    esquema::InformeActualizacion informe = esquema::Actualiza();
    const qint64 ms = reloj.elapsed();
    EXPECT_GE(ms, db::Base::kEsperaMs - 500);
    EXPECT_LT(ms, db::Base::kEsperaMs * 3);  // one wait, not one per statement (that was minutes)
    EXPECT_EQ(informe.avisos, QStringList{"No se pudo actualizar 2005.mdb porque otro puesto la está usando; se "
                                          "actualizará en el próximo inicio."});
    EXPECT_EQ(informe.actualizadas, (QStringList{"Ventas.mdb", "2004.mdb"}));
    EXPECT_EQ(visitados, QList<int>{1999});
    ASSERT_TRUE(otroPuesto.ejecuta(QStringLiteral("ROLLBACK")));
    EXPECT_EQ(prueba::volcado(QStringLiteral("2005.mdb")), antes);
    EXPECT_EQ(version(QStringLiteral("2005.mdb")), 0);

    informe = esquema::Actualiza();
    EXPECT_TRUE(informe.avisos.isEmpty());
    EXPECT_EQ(informe.actualizadas, QStringList{"2005.mdb"});
    db::Base b = prueba::abre(QStringLiteral("2005.mdb"));
    EXPECT_EQ(prueba::faltan(b, prueba::esquemaCompletoAno()), QStringList());
}

// The files the start's look found sound and current are not opened again
// by the upgrade: one that another station holds locked meanwhile is known
// current all the same. A file written since that look is opened as before,
// and so is passed over while it is locked.
TEST_F(Actualiza, LoQueLaRevisionHalloAlDia_NoSeAbreOtraVez) {
    QFile::copy(prueba::fuente(QStringLiteral("share/Blanco.mdb")), prueba::ruta(QStringLiteral("Blanco.mdb")));
    for (int ano : {2004, 2005})
        ASSERT_TRUE(Basico::Crea_Base_Ano(ano));  // current at once
    const struct Espera {
        Espera() { db::Base::fijaEsperaPorDefecto(200); }
        ~Espera() { db::Base::fijaEsperaPorDefecto(db::Base::kEsperaMs); }
    } espera;
    ASSERT_TRUE(Basico::revisaBases().avisos.isEmpty());
    {
        db::Base b = prueba::abre(QStringLiteral("2004.mdb"));  // after the look
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO GralFact (Numero) VALUES (1)")));
    }
    db::Base otroPuesto4 = prueba::abre(QStringLiteral("2004.mdb"));
    db::Base otroPuesto5 = prueba::abre(QStringLiteral("2005.mdb"));
    ASSERT_TRUE(otroPuesto4.ejecuta(QStringLiteral("BEGIN EXCLUSIVE")));
    ASSERT_TRUE(otroPuesto5.ejecuta(QStringLiteral("BEGIN EXCLUSIVE")));

    const esquema::InformeActualizacion informe = esquema::Actualiza();
    EXPECT_EQ(informe.alDia, QStringList{"2005.mdb"});
    EXPECT_TRUE(informe.avisos.isEmpty()) << informe.avisos.join(u'\n').toStdString();
}

// A clean end records the files its start found sound: the next start does
// not look at those still as they were (one another station holds locked
// then is known sound and current all the same), and looks at one written
// since, finding what is wrong with it.
TEST_F(Actualiza, TrasUnCierreLimpio_LoQueNadieEscribioNoSeMiraOtraVez) {
    QFile::copy(prueba::fuente(QStringLiteral("share/Blanco.mdb")), prueba::ruta(QStringLiteral("Blanco.mdb")));
    for (int ano : {2004, 2005})
        ASSERT_TRUE(Basico::Crea_Base_Ano(ano));
    (void)esquema::Actualiza();
    const struct Espera {
        Espera() { db::Base::fijaEsperaPorDefecto(200); }
        ~Espera() { db::Base::fijaEsperaPorDefecto(db::Base::kEsperaMs); }
    } espera;
    // A session: its start, its clean end.
    ASSERT_TRUE(Basico::diagnosticaVentas().sana());
    ASSERT_TRUE(Basico::revisaBases().avisos.isEmpty());
    QString error;
    ASSERT_TRUE(arranque::Copia_Cierre(&error)) << error.toStdString();
    // The record as the old ends wrote it: LF lines, the two files' marks,
    // then version, name and mark of each sound file, separated by tabs.
    QFile registro(prueba::ruta(Basico::kVentasComprobada));
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    const QByteArray texto = registro.readAll();
    EXPECT_TRUE(texto.endsWith('\n') && !texto.contains('\r'));
    QList<QByteArray> lineas = texto.chopped(1).split('\n');
    ASSERT_EQ(lineas.size(), 4);
    EXPECT_EQ(lineas.at(0), Basico::huellaVentas().toUtf8());
    EXPECT_EQ(lineas.at(1), Basico::huellaFichero(prueba::ruta(arranque::kCopiaCierre)).toUtf8());
    std::sort(lineas.begin() + 2, lineas.end(), [](const QByteArray& a, const QByteArray& b) {
        return a.split('\t').value(1) < b.split('\t').value(1);
    });
    for (int ano : {2004, 2005}) {
        const QList<QByteArray> campos = lineas.at(ano - 2002).split('\t');
        ASSERT_EQ(campos.size(), 3);
        EXPECT_GT(campos.at(0).toInt(), 0);
        EXPECT_EQ(campos.at(1), QByteArray::number(ano) + ".mdb");
        EXPECT_EQ(campos.at(2), Basico::huellaFichero(prueba::ruta(QStringLiteral("%1.mdb").arg(ano))).toUtf8());
    }
    // Before the next start: another hand damages 2004.mdb's header.
    {
        QFile f(prueba::ruta(QStringLiteral("2004.mdb")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write(QByteArray(100, '\x5a')), 100);
    }
    ASSERT_TRUE(Basico::diagnosticaVentas().sana());
    db::Base otroPuesto = prueba::abre(QStringLiteral("2005.mdb"));
    ASSERT_TRUE(otroPuesto.ejecuta(QStringLiteral("BEGIN EXCLUSIVE")));
    const Basico::RevisionBases revision = Basico::revisaBases();
    ASSERT_EQ(revision.apartadas.size(), 1);
    EXPECT_EQ(revision.apartadas.first().fichero, QStringLiteral("2004.mdb"));
    const esquema::InformeActualizacion informe = esquema::Actualiza();
    EXPECT_TRUE(informe.alDia.contains(QStringLiteral("2005.mdb"))) << informe.alDia.join(u' ').toStdString();
    EXPECT_TRUE(informe.avisos.isEmpty()) << informe.avisos.join(u'\n').toStdString();
}

TEST_F(Actualiza, SinMaestra_NadaSeCreaYNadaFalla) {
    QFile::remove(prueba::ruta(QStringLiteral("Ventas.mdb")));
    esquema::Actualiza();
    EXPECT_TRUE(prueba::ficheros().isEmpty());
}

}  // namespace

namespace {

// The rows an earlier program left: its read of a counter without a series
// added a row with Serie '' beside the one with Null that the schema made
// and the saves raised. The login folds each counter into its first row,
// keeping the highest number; other series and the text-number rows stay.
// The counters' catch-up at login reads only a series' own numbers above
// its counter, through the index of series and number, which the upgrade
// makes on a year file from before it; a series compares as the file does
// (in any case), the blank one takes Null too, and what the sqlite3 shell
// writes into the file is caught up at the next login.
TEST_F(Actualiza, ContadoresRezagados_CadaSerieSeLeePorSuIndiceTambienEnFicherosAnteriores) {
    esquema::Actualiza();
    prueba::creaBase(QStringLiteral("2006.mdb"), esquema::anoActual());
    {
        db::Base b = prueba::abre(QStringLiteral("2006.mdb"));
        for (const QString& k : esquema::tiposActuales())
            ASSERT_TRUE(b.ejecuta(QStringLiteral("DROP INDEX \"ix_Gral%1_Serie\"").arg(k)));
        for (int n = 1; n <= 40; ++n)
            ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO GralFact (Numero, Serie) VALUES (?, '')"), {n}));
        for (int n : {41, 42})
            ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO GralFact (Numero) VALUES (?)"), {n}));
        for (int n = 1; n <= 5; ++n)
            ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO GralFact (Numero, Serie) VALUES (?, 'b')"), {n}));
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Series (Serie, Defecto, Imprimir) VALUES ('B', 0, 1)")));
        for (const auto& [serie, contador] : {std::pair{"", 10}, std::pair{"B", 2}})
            ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Contadores (Nombre_Form, Contador, Serie) VALUES ('Fact', ?, ?)"),
                                  {contador, QString::fromUtf8(serie)}));
    }
    const auto contadores = [this] {
        db::Base v = ventas();
        return prueba::textos(v, QStringLiteral("SELECT Nombre_Form || '/' || Serie || '=' || Contador FROM Contadores "
                                                "WHERE Nombre_Form = 'Fact' ORDER BY rowid"));
    };
    esquema::Actualiza();
    EXPECT_EQ(contadores(), (QStringList{"Fact/=42", "Fact/B=5"}));

    {
        db::Base v = ventas();
        ASSERT_TRUE(Basico::adjuntaBase(v, QStringLiteral("2006.mdb"), QStringLiteral("a")));
        for (const QString& k : esquema::tiposActuales())
            for (const QString& serie : {QString(""), QStringLiteral("B")}) {
                SCOPED_TRACE((k + u'/' + serie).toStdString());
                const db::Filas plan = v.consulta(
                    QStringLiteral("EXPLAIN QUERY PLAN ") +
                        filasContadores::sqlMayorNumero(QStringLiteral("a"), QStringLiteral("Gral") + k, serie),
                    serie.isEmpty() ? db::Parametros{0} : db::Parametros{0, serie});
                ASSERT_TRUE(plan.ok && !plan.isEmpty());
                for (const db::Fila& f : plan)
                    if (const QString paso = f.texto(QStringLiteral("detail"));
                        paso.startsWith(QLatin1String("SEARCH")) || paso.startsWith(QLatin1String("SCAN")))
                        EXPECT_TRUE(paso.contains(QStringLiteral("INDEX ix_Gral%1_Serie (Serie=? AND Numero>?)").arg(k)))
                            << paso.toStdString();
            }
    }

    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {prueba::ruta(QStringLiteral("2006.mdb")),
                                            QStringLiteral("INSERT INTO GralFact (Numero, Serie) VALUES (7, 'B');")});
    ASSERT_TRUE(shell.waitForFinished(10000));
    ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    esquema::Actualiza();
    EXPECT_EQ(contadores(), (QStringList{"Fact/=42", "Fact/B=7"}));
}

TEST_F(Actualiza, ContadoresRepetidos_SeQuedanEnUnaFilaConElMayor) {
    esquema::Actualiza();  // the fixed rows: "Movs" with a Null series
    for (const bool alDia : {true, false}) {
        SCOPED_TRACE(alDia ? "fichero al día" : "fichero por actualizar");
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Contadores SET Contador = 3 WHERE Nombre_Form = 'Movs'")));
        const QStringList filas = {"'Movs', '', 0, NULL",     "'Fact', NULL, 7, NULL",  "'Fact', '', 5, NULL",
                                   "'Fact', 'A', 2, NULL",    "'fact', 'a', 9, NULL",   "'Recibos', NULL, 4, NULL",
                                   "'Recibos', 'X', 6, NULL", "'FactT', NULL, 3, '2605'", "'FactT', NULL, 8, '2604'"};
        for (const QString& f : filas)
            ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Contadores (Nombre_Form, Serie, Contador, Especial) "
                                                 "VALUES (") + f + u')'));
        if (!alDia)
            ASSERT_TRUE(v.ejecuta(QStringLiteral("PRAGMA user_version = 0")));
        esquema::Actualiza();
        EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT Nombre_Form || '|' || COALESCE(Serie, '<Null>') || '|' || "
                                                   "Contador FROM Contadores ORDER BY rowid")),
                  (QStringList{"Movs|<Null>|3", "Fact|<Null>|7", "Fact|A|9", "Recibos|<Null>|6", "FactT|<Null>|3",
                               "FactT|<Null>|8"}));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM Contadores WHERE Nombre_Form <> 'Movs'")));
    }
}

// A file of version 8, from before the brands' index, gets it at the next
// login (the article locator's brand search reads through it); one of
// version 9, whose index holds the brand alone, gets the one that also
// holds what the locator shows.
TEST_F(Actualiza, FicheroAnterior_GanaElIndiceDeLasMarcas) {
    const QString esperado = QStringLiteral(
        "CREATE INDEX \"ix_Arts_Marca\" ON \"Arts\" (\"Marca\" COLLATE BINARY, \"CInt\", \"CBarras\" COLLATE BINARY, "
        "\"Concepto\" COLLATE BINARY, \"Proveedor\" COLLATE BINARY, \"Referencia\" COLLATE BINARY, \"PVPMon1\", "
        "\"PVPMon2\", \"PVPTickets1\", \"PVPTickets2\", \"Existencias\")");
    esquema::Actualiza();
    db::Base v = ventas();
    const struct {
        int version;
        const char* indice;  // what that version made
    } casos[] = {
        {8, ""},
        {9, "CREATE INDEX \"ix_Arts_Marca\" ON \"Arts\" (\"Marca\" COLLATE BINARY)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.version);
        ASSERT_TRUE(v.ejecuta(QStringLiteral("DROP INDEX ix_Arts_Marca")));
        if (*c.indice)
            ASSERT_TRUE(v.ejecuta(QString::fromUtf8(c.indice)));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("PRAGMA user_version = %1").arg(c.version)));
        esquema::Actualiza();
        EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT sql FROM sqlite_schema WHERE name = 'ix_Arts_Marca'")),
                  QStringList{esperado});
        EXPECT_EQ(v.consultaValor(QStringLiteral("PRAGMA user_version")).toInt(), esquema::kVersionEsquema);
    }
}

}  // namespace
