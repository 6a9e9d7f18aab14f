// The whole road of the data files at start-up, with every folder's steps
// in the login upgrade, as the program runs it.

#include "tests/core/datos_prueba.h"

#include "core/datos/actualiza.h"
#include "core/datos/comprueba_bases.h"
#include "platform/ui/dialogos_guion.h"
#include "masters/comun/actualiza_maestros.h"
#include "workshop/actualiza_taller.h"

#include <QMap>

namespace {

using prueba::CarpetaDatos;

class PrimerArranque : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        maestros::registraActualizaciones();
        taller::registraActualizaciones();
        prueba::copiaFicherosEnviados();
    }
    // Program start, login upgrade, main window's database check.
    void arranca() {
        ASSERT_TRUE(Basico::aseguraVentas());
        esquema::Actualiza();
        Basico::Comprueba_Bases();
    }
    QMap<QString, QString> volcados() {
        QMap<QString, QString> v;
        for (const QString& f : prueba::ficheros())
            v[f] = prueba::volcado(f);
        return v;
    }
    const QString ano = Basico::nombreBaseAno(Basico::anoActual());
};

TEST_F(PrimerArranque, CarpetaVacia_CreaCadaBaseConSuEsquemaCompleto) {
    const QStringList enviados = prueba::ficheros();
    ASSERT_TRUE(enviados.contains(QStringLiteral("Blanco.mdb")));
    const QByteArray plantilla = prueba::huella(QStringLiteral("Blanco.mdb"));

    arranca();

    QStringList esperados = enviados;
    esperados << QStringLiteral("Ventas.mdb") << ano << QStringLiteral("CPostal.mdb") << QStringLiteral("Aparatos.mdb")
              << QStringLiteral("NivelesP.mdb");
    esperados.sort(Qt::CaseInsensitive);
    QStringList hay = prueba::ficheros();
    hay.sort(Qt::CaseInsensitive);
    EXPECT_EQ(hay, esperados);  // and no stray year file
    EXPECT_EQ(prueba::huella(QStringLiteral("Blanco.mdb")), plantilla);
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());

    db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
    EXPECT_EQ(prueba::faltan(v, prueba::esquemaCompletoVentas()), QStringList());
    db::Base y = prueba::abre(ano);
    EXPECT_EQ(prueba::faltan(y, prueba::esquemaCompletoAno()), QStringList());
    db::Base a = prueba::abre(QStringLiteral("Aparatos.mdb"));
    QList<db::Tabla> aparatos = {esquema::aparatos()};
    prueba::anade(aparatos, esquema::aparatosActualiza());
    prueba::anade(aparatos, esquema::aparatosGarantia());
    EXPECT_EQ(prueba::faltan(a, aparatos), QStringList());
    db::Base c = prueba::abre(QStringLiteral("CPostal.mdb"));
    EXPECT_EQ(prueba::faltan(c, {esquema::cpostal()}), QStringList());
    db::Base n = prueba::abre(QStringLiteral("NivelesP.mdb"));
    EXPECT_EQ(prueba::faltan(n, {esquema::nivelesP()}), QStringList());
}

TEST_F(PrimerArranque, DosArranquesMas_NadaCambiaYLasSemillasEstanUnaVez) {
    arranca();
    const QMap<QString, QString> antes = volcados();
    arranca();
    arranca();
    EXPECT_EQ(volcados(), antes);

    db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
    struct Caso {
        const char* sql;
        QStringList filas;
    };
    const Caso casos[] = {
        {"SELECT Serie || '/' || Defecto || '/' || Imprimir FROM Series", {"/1/1"}},
        {"SELECT Nombre_Form || '=' || Contador FROM Contadores", {"Movs=0"}},
        {"SELECT Nombre FROM Bancos ORDER BY rowid", {"Caja", "Tarjeta"}},
        {"SELECT Nombre || '/' || Banco FROM FPago ORDER BY rowid", {"Efectivo/Caja", "Tarjeta/Tarjeta"}},
        {"SELECT nombre FROM Estado ORDER BY rowid", {"Pendiente", "En curso", "Finalizado", "Entregado"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(prueba::textos(v, QString::fromUtf8(c.sql)), c.filas) << c.sql;
}

// The next year's first start: its database comes complete, the question is
// asked because counters moved, and last year's file is upgraded as before.
TEST_F(PrimerArranque, PrimerArranqueDelAnoSiguiente) {
    Basico::fijaHoy(QDate(2030, 12, 31));
    arranca();
    {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        EXPECT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Contadores (Nombre_Form, Contador, Serie) VALUES ('Fact', 12, '')")));
        EXPECT_TRUE(v.ejecuta(QStringLiteral("UPDATE Contadores SET Contador = 3 WHERE Nombre_Form = 'Movs'")));
    }
    Basico::fijaHoy(QDate(2031, 1, 1));
    entorno::dialogos().responde(true);
    arranca();
    EXPECT_TRUE(entorno::dialogos().seMostro(QString::fromUtf8(Basico::kPreguntaAnoNuevo)));
    db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT Contador FROM Contadores ORDER BY rowid")),
              (QStringList{"0", "0"}));
    db::Base nuevo = prueba::abre(QStringLiteral("2031.mdb"));
    EXPECT_EQ(prueba::faltan(nuevo, prueba::esquemaCompletoAno()), QStringList());
    db::Base anterior = prueba::abre(QStringLiteral("2030.mdb"));
    EXPECT_EQ(prueba::faltan(anterior, prueba::esquemaCompletoAno()), QStringList());
}

}  // namespace
