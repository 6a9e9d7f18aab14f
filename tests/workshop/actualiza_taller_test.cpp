#include "tests/core/datos_prueba.h"

#include "workshop/actualiza_taller.h"

namespace {

using prueba::CarpetaDatos;

class Taller : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        Basico::fijaHoy(QDate(2016, 6, 1));
    }
};

TEST_F(Taller, Garantia_ColumnasEnElRegistroYEnLasCabecerasDesde2000) {
    prueba::creaBase(QStringLiteral("Aparatos.mdb"), {esquema::aparatos()});
    for (const char* f : {"1999.mdb", "2003.mdb", "2005.mdb", "2017.mdb"})
        prueba::creaBase(QString::fromUtf8(f), esquema::anoActual());
    taller::Actualiza_Garantia();
    const QString volcado2005 = prueba::volcado(QStringLiteral("2005.mdb"));
    taller::Actualiza_Garantia();
    EXPECT_EQ(prueba::volcado(QStringLiteral("2005.mdb")), volcado2005);

    db::Base a = prueba::abre(QStringLiteral("Aparatos.mdb"));
    EXPECT_EQ(prueba::tipoColumna(a, QStringLiteral("Aparatos"), QStringLiteral("FGarantia")), QStringLiteral("VARCHAR(8)"));
    for (const auto& [fichero, con] : {std::pair{"1999.mdb", false}, {"2003.mdb", true}, {"2005.mdb", true},
                                       {"2017.mdb", false}}) {
        db::Base b = prueba::abre(QString::fromUtf8(fichero));
        for (const QString& k : esquema::tiposActuales())
            for (const char* c : {"FGarantia", "EsGarantia", "RMA"})
                EXPECT_EQ(prueba::tieneColumna(b, QStringLiteral("Gral") + k, QString::fromUtf8(c)), con)
                    << fichero << " Gral" << k.toStdString() << "." << c;
    }
    EXPECT_FALSE(QFileInfo::exists(prueba::ruta(QStringLiteral("2004.mdb"))));
}

TEST_F(Taller, Agenda_TablaDeCitasHastaEsteAno) {
    for (const char* f : {"1950.mdb", "2016.mdb", "2017.mdb"})
        prueba::creaBase(QString::fromUtf8(f), {});
    taller::Actualiza_Agenda();
    {
        db::Base b = prueba::abre(QStringLiteral("2016.mdb"));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Cita (ID, Fecha, Hora) VALUES (1, '20160315', '0915')")));
    }
    taller::Actualiza_Agenda();
    db::Base b16 = prueba::abre(QStringLiteral("2016.mdb"));
    EXPECT_EQ(prueba::faltan(b16, {esquema::anoAgenda().first().tabla}), QStringList());
    EXPECT_EQ(prueba::textos(b16, QStringLiteral("SELECT Hora FROM Cita")), QStringList{"0915"});
    EXPECT_TRUE(prueba::abre(QStringLiteral("1950.mdb")).existeTabla(QStringLiteral("Cita")));
    EXPECT_FALSE(prueba::abre(QStringLiteral("2017.mdb")).existeTabla(QStringLiteral("Cita")));
}

TEST_F(Taller, Registro_LlenaSusDosSitios) {
    taller::registraActualizaciones();
    EXPECT_TRUE(esquema::pasoRegistrado(esquema::kPasoGarantia));
    EXPECT_TRUE(esquema::pasoRegistrado(esquema::kPasoAgenda));
}

}  // namespace
