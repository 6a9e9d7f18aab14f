/*
 * Runs the appliance locator's search and deletion against the Aparatos.mdb that the fixture
 * fills. Each test adds its records, then busca pairs the box texts with the columns of the
 * locator's description and returns the serial numbers found. The deletion test also takes the
 * whole result table, because it needs the record id from its first column.
 */
#include "tests/masters/aparatos_prueba.h"

#include "masters/aparatos/aparatos.h"
#include "workshop/aparatos/localizador_aparatos.h"

namespace {

class LocalizadorAparatos : public prueba::RegistroAparatos {
protected:
    // The serial numbers found by those box texts, in the client order.
    static QStringList busca(const QStringList& textos, localizador::Tabla* tabla = nullptr) {
        const localizador::Descripcion d = aparatosLocalizador::descripcion();
        db::Base b = prueba::abre(QStringLiteral("Aparatos.mdb"));
        localizador::Tabla t;
        // Texts pair with columns by position: client, serial number, brand, model. A short list
        // leaves the remaining boxes unfiltered.
        const db::Resultado r =
            localizador::busca(b, d, {d.columnas, textos, aparatosLocalizador::kOrdenCliente}, &t);
        EXPECT_TRUE(r.ok) << r.completo().toStdString();
        QStringList series;
        for (int i = 0; i < t.filas(); ++i)
            series << t.celda(i, 2);
        if (tabla)
            *tabla = t;
        return series;
    }
};

TEST_F(LocalizadorAparatos, Filtros) {
    aparato(QStringLiteral("Luis"), QStringLiteral("S10"), QStringLiteral("Horno"), QStringLiteral("Balay"));
    aparato(QStringLiteral("Ana"), QStringLiteral("S1"), QStringLiteral("Lavadora"), QStringLiteral("Fagor"),
            QStringLiteral("F-10"));
    aparato(QStringLiteral("O'Brien"), QStringLiteral("S2"), {}, QStringLiteral("Bosch"));
    aparato(QStringLiteral("Andrés"), QStringLiteral("S3"));
    // The serial number must match whole, so "s1" finds S1 but not S10, though case is ignored.
    // Ana with Bosch finds nothing because her appliance is a Fagor.
    const struct {
        const char* nombre;
        QStringList textos;
        QStringList series;
    } casos[] = {
        {"sin filtros: todos por cliente", {}, {"S1", "S3", "S10", "S2"}},
        {"cliente que empieza", {QStringLiteral("an")}, {"S1", "S3"}},
        {"número de serie exacto", {{}, QStringLiteral("s1")}, {"S1"}},
        {"apóstrofo", {QStringLiteral("O'B")}, {"S2"}},
        {"filtros unidos por Y", {QStringLiteral("Ana"), {}, QStringLiteral("Bosch")}, {}},
        {"modelo que empieza", {{}, {}, {}, QStringLiteral("f-")}, {"S1"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(busca(c.textos), c.series) << c.nombre;
}

TEST_F(LocalizadorAparatos, EliminaSoloLaFilaElegida) {
    // Two records alike in all but their id, so a deletion by any other field would take both.
    aparato(QStringLiteral("Ana"), QString(), QStringLiteral("Lavadora"));
    aparato(QStringLiteral("Ana"), QString(), QStringLiteral("Lavadora"));
    localizador::Tabla t;
    busca({QStringLiteral("Ana")}, &t);
    ASSERT_EQ(t.filas(), 2);
    const localizador::Descripcion d = aparatosLocalizador::descripcion();
    ASSERT_TRUE(d.elimina(t.celda(1, 0)).ok);
    EXPECT_EQ(filas(), QStringList{QStringLiteral("Ana|<Null>|Lavadora|<Null>|<Null>|<Null>|<Null>")});
    EXPECT_FALSE(d.abreFicha);  // the window (frmLocAparatos) opens the card by the id
}

}  // namespace
