// The material a technician holds: lines handed over, returned and used,
// the save of the list with its uses in one unit of work.

#include "tests/masters/clientes_prueba.h"

#include "core/datos/bases.h"
#include "core/datos/esquema_aplica.h"
#include "core/datos/rutas.h"
#include "masters/tecnicos/material_entregado.h"
#include "masters/tecnicos/material_tecnico.h"

#include <QFile>

namespace {

using namespace frmMatTecn;

// Follows a technician's lines through load, change and save, checking the stored tables after
// each save. The list is changed in memory and reaches the files only with guarda, which writes
// the remaining lines to the sales database and the uses to the file of the given day's year.
// Tests reload after saving because a line just added behaves differently from one read back. This
// fixed day makes the recorded dates and the year file predictable.
const QDate kHoyMaterialTecnico(2026, 12, 17);

class Material : public prueba::FicheroClientes {
protected:
    void SetUp() override {
        FicheroClientes::SetUp();
        db::Base v = ventas();
        esquema::aplica(v, esquema::ventasMaterial());
        ASSERT_TRUE(prueba::tieneColumna(v, QStringLiteral("Mat_Tecn"), QStringLiteral("Uds")));
    }
    // Reads the uses in insertion order, one string each. The %g format drops needless decimals,
    // so 1.0 reads as 1.
    static QStringList usados() {
        db::Base b = prueba::abre(Basico::nombreBaseAno(kHoyMaterialTecnico.year()));
        return prueba::textos(b, QStringLiteral("SELECT Vendedor || '|' || FEntrega || '|' || FDevolucion || '|' || "
                                                "CBarras || '|' || printf('%g', Uds) FROM Mat_Usado ORDER BY rowid"));
    }
};

TEST_F(Material, EntregaUsoYDevolucionSeGuardanJuntos) {
    // The year file is gone: the save makes it, with its table.
    QFile::remove(Basico::rutaExistente(Basico::nombreBaseAno(kHoyMaterialTecnico.year())));
    MaterialTecnico m;
    ASSERT_TRUE(m.carga(QStringLiteral("Pepe")).ok);
    EXPECT_TRUE(m.lineas().isEmpty());
    // Row -1 adds the line at the end of the list.
    m.inserta(-1, QStringLiteral("05/03/2026"), QStringLiteral("A1"), QStringLiteral("Cable"), QStringLiteral("3"));
    ASSERT_TRUE(m.guarda(kHoyMaterialTecnico).ok);
    EXPECT_FLOAT_EQ(Devuelve_Existencias_Entregadas_Tecnicos_Articulo(QStringLiteral("A1")), 3.0f);

    ASSERT_TRUE(m.carga(QStringLiteral("Pepe")).ok);
    ASSERT_EQ(m.lineas().size(), 1);
    // The last field is true for a line that came from the database.
    EXPECT_EQ(m.lineas()[0], (Linea{"05/03/2026", "A1", "Cable", "3", true}));
    EXPECT_TRUE(m.usa(0, QStringLiteral("1")));
    EXPECT_TRUE(m.devuelve(0, QStringLiteral("1")));
    // Of the 3 units one was used and one returned, so only 1 is left and asking for 2 is refused.
    EXPECT_FALSE(m.usa(0, QStringLiteral("2"))) << "more than held";
    EXPECT_FALSE(m.devuelve(0, QStringLiteral("-1")));
    ASSERT_TRUE(m.guarda(kHoyMaterialTecnico).ok);

    ASSERT_TRUE(m.carga(QStringLiteral("Pepe")).ok);
    ASSERT_EQ(m.lineas().size(), 1);
    EXPECT_EQ(m.lineas()[0].uds, QStringLiteral("1"));
    // Only the used unit is recorded, with the delivery date and the day of the save; the returned
    // one leaves no row.
    EXPECT_EQ(usados(), QStringList{QStringLiteral("Pepe|20260305|20261217|A1|1")});
    EXPECT_FLOAT_EQ(Devuelve_Existencias_Entregadas_Tecnicos_Articulo(QStringLiteral("A1")), 1.0f);
}

TEST_F(Material, UsosDelMismoLoteSeSumanYLasLineasNuevasNoSeAnotan) {
    MaterialTecnico m;
    ASSERT_TRUE(m.carga(QStringLiteral("Eva")).ok);
    m.inserta(-1, QStringLiteral("20/01/2016"), QStringLiteral("B2"), QStringLiteral("Tubo"), QStringLiteral("5"));
    m.inserta(-1, QStringLiteral("05/03/2016"), QStringLiteral("C3"), QStringLiteral("Llave"), QStringLiteral("2,5"));
    // The units still go down, 2.5 to 1.5, but no use is noted.
    EXPECT_TRUE(m.usa(1, QStringLiteral("1"))) << "a line added now";
    EXPECT_TRUE(m.usos().isEmpty());
    ASSERT_TRUE(m.guarda(kHoyMaterialTecnico).ok);
    ASSERT_TRUE(m.carga(QStringLiteral("Eva")).ok);
    ASSERT_EQ(m.lineas().size(), 2);
    EXPECT_EQ(m.lineas()[0].fecha, QStringLiteral("05/03/2016")) << "newest first";
    EXPECT_EQ(m.lineas()[0].uds, QStringLiteral("1.5")) << "2,5 is 2.5";
    // Reloading has swapped the lines, so index 1 is now B2. Uses of 1 and 2 out of 5 become a
    // single entry of 3.
    EXPECT_TRUE(m.usa(1, QStringLiteral("1")));
    EXPECT_TRUE(m.usa(1, QStringLiteral("2")));
    EXPECT_TRUE(m.devuelve(0, QStringLiteral("1.5")));
    EXPECT_EQ(m.lineas().size(), 1) << "a line with nothing left goes";
    ASSERT_EQ(m.usos().size(), 1);
    EXPECT_DOUBLE_EQ(m.usos()[0].uds, 3);
    ASSERT_TRUE(m.guarda(kHoyMaterialTecnico).ok);
    EXPECT_EQ(usados(), QStringList{QStringLiteral("Eva|20160120|20261217|B2|3")});
}

TEST_F(Material, LaEntradaSeComprueba) {
    struct Caso {
        const char* fecha;
        const char* uds;
        QString aviso;
    };
    // Zero units pass and only the negative amount is refused; comma and point both serve as the
    // decimal mark.
    const Caso casos[] = {
        {"", "1", kFechaNoValida},          {"31/02/2026", "1", kFechaNoValida}, {"5/3/2016", "-1", kUnidadesNoValidas},
        {"5/3/2016", "0", QString()},       {"5/3/2016", "2,5", QString()},      {"5/3/2016", "2.5", QString()},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MaterialTecnico::validaEntrada(QString::fromUtf8(c.fecha), QString::fromUtf8(c.uds)), c.aviso)
            << c.fecha << " " << c.uds;
    EXPECT_DOUBLE_EQ(unidades(QStringLiteral("2,5")), 2.5);
    EXPECT_DOUBLE_EQ(unidades(QStringLiteral("2.5")), 2.5);
}

TEST_F(Material, UnGuardadoFallidoDejaLasFilasComoEstaban) {
    MaterialTecnico m;
    ASSERT_TRUE(m.carga(QStringLiteral("Pepe")).ok);
    m.inserta(-1, QStringLiteral("05/03/2026"), QStringLiteral("A1"), QString(), QStringLiteral("3"));
    ASSERT_TRUE(m.guarda(kHoyMaterialTecnico).ok);
    ASSERT_TRUE(m.carga(QStringLiteral("Pepe")).ok);
    m.inserta(-1, QStringLiteral("06/03/2026"), QStringLiteral("B2"), QString(), QStringLiteral("1"));
    // From here writes to Mat_Tecn are made to fail, after one good save has left a row to
    // protect.
    rechazaEscrituras(QStringLiteral("Mat_Tecn"));
    EXPECT_FALSE(m.guarda(kHoyMaterialTecnico).ok);
    // The earlier A1 row survives and B2 never appears: a failed save must neither lose old rows
    // nor keep part of the new list.
    EXPECT_EQ(columna(QStringLiteral("Mat_Tecn"), QStringLiteral("CBarras")), QStringList{QStringLiteral("A1")});
}

}  // namespace
