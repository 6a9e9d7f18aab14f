// The supplier file: the card's check in its order, new and edited rows,
// the delete of one row and the lookups by name.

#include "tests/masters/clientes_prueba.h"

#include "masters/clientes/proveedores.h"

namespace {

using namespace proveedores;
using prueba::FicheroClientes;

// Records for these tests come from nuevo, which runs completaCompras on them first. A test that
// wants its own purchase amounts sets them afterwards, and one that doesn't keeps what that call
// left.
class Proveedores : public FicheroClientes {
protected:
    static Proveedor nuevo(const char* nombre, const char* cif = "") {
        Proveedor p;
        p.Nombre = QString::fromUtf8(nombre);
        p.Cif = QString::fromUtf8(cif);
        completaCompras(p);
        return p;
    }
};

TEST_F(Proveedores, ComprobacionDeUnNuevoEnSuOrden) {
    // The stored name ends in a blank and is in capitals, so a match with "acme" or "  Acme"
    // proves that the comparison ignores blanks and case on both sides.
    proveedor({QStringLiteral("Proveedor"), QStringLiteral("Cif")}, {QStringLiteral("ACME "), QStringLiteral("B123")});
    // An empty ptas keeps the amount that nuevo left, while an empty fecha is really set as empty.
    // With repite true, repeated supplier names are allowed; the tax id is refused all the same.
    struct Caso {
        const char* nombre;
        const char* cif;
        bool repite;
        const char* ptas;
        const char* fecha;
        Aviso aviso;
    };
    // Some rows break two rules to fix the order: an empty name with the tax id B123 gives
    // CifRepetido, not NombreVacio. In amounts, "1.234,56" has two different marks and is
    // accepted, while "1,2,3" repeats the comma with nothing to tell which one is the decimal, and
    // is refused.
    const Caso casos[] = {
        {"acme", "B123", false, "", "", Aviso::CifRepetido},  // both: the tax id first
        {"", "B123", true, "", "", Aviso::CifRepetido},
        {"  Acme", "", false, "", "", Aviso::NombreRepetido},  // case and blanks aside
        {"", "", false, "", "", Aviso::NombreVacio},
        {"Otro", "b123", false, "", "", Aviso::Ninguno},  // tax ids compare exactly
        {"acme", "", true, "", "", Aviso::Ninguno},
        {"Otro", "", false, "doce", "", Aviso::CompraNoValida},
        {"Otro", "", false, "12,50", "31/02/2020", Aviso::FechaNoValida},
        {"Otro", "", false, "12,50", "28/02/2020", Aviso::Ninguno},
        {"Otro", "", false, "12.50", "", Aviso::Ninguno},
        {"Otro", "", false, "1.234,56", "", Aviso::Ninguno},
        {"Otro", "", false, "12,5 pts", "", Aviso::CompraNoValida},
        {"Otro", "", false, "1,2,3", "", Aviso::CompraNoValida},
    };
    for (const Caso& c : casos) {
        // The rule on repeated names is read from the saved configuration and not passed to
        // comprueba, so it has to be written before each check.
        configura(false, 0, true, c.repite);
        Proveedor p = nuevo(c.nombre, c.cif);
        if (*c.ptas)
            p.UCPtas = QString::fromUtf8(c.ptas);
        p.UCFecha = QString::fromUtf8(c.fecha);
        db::Base v = ventas();
        bool leido = false;
        // Row -1 stands for a new supplier. leido starts as false in each case and must come back
        // true even when the record is refused.
        EXPECT_EQ(comprueba(v, p, -1, leido), c.aviso) << c.nombre << "|" << c.cif;
        EXPECT_TRUE(leido);
    }
    // An edit is never checked for repetition.
    const Lectura l = carga(QStringLiteral("acme "));
    // The row number from carga is what makes the next check an edit. The last case of the loop
    // left repeated names forbidden, so the same record checked with -1 would be refused for its
    // tax id.
    ASSERT_TRUE(l.proveedor);
    db::Base v = ventas();
    bool leido = false;
    Proveedor p = nuevo("ACME", "B123");
    EXPECT_EQ(comprueba(v, p, l.fila, leido), Aviso::Ninguno);
}

TEST_F(Proveedores, NuevoDejaSinEscribirLoVacioYLaEdicionLoBorra) {
    Proveedor p = nuevo("Suministros O'Brien", "B99");
    p.Tfno1 = QStringLiteral("600");
    // Saved as new, the empty date and Albaran stay Null, but the amounts are written as 0.0. The
    // apostrophe in the name must reach the table intact.
    ASSERT_TRUE(guarda(p, -1).ok());
    EXPECT_EQ(columna(QStringLiteral("Proveedores"),
                      QStringLiteral("Proveedor || '|' || UCPtas || '|' || UCEuros || '|' || ifnull(UCFecha, 'N') || '|' || "
                                     "ifnull(Albaran, 'N') || '|' || Tfno1")),
              QStringList{QStringLiteral("Suministros O'Brien|0.0|0.0|N|N|600")});
    Lectura l = carga(QStringLiteral("suministros o'brien"));
    ASSERT_TRUE(l.proveedor);
    EXPECT_EQ(l.proveedor->UCPtas, QStringLiteral("0"));
    // The edit starts from the loaded record, so fields it doesn't touch go back with the values
    // they had.
    p = *l.proveedor;
    p.Tfno1.clear();
    // Dates are read day first and come back padded: 5/3/2024 is the fifth of March and returns as
    // 05/03/2024.
    p.UCFecha = QStringLiteral("5/3/2024");
    p.UCEuros = QStringLiteral("12,5");
    ASSERT_TRUE(guarda(p, l.fila).ok());
    l = carga(QStringLiteral("Suministros O'Brien"));
    EXPECT_TRUE(l.proveedor->Tfno1.isEmpty());
    EXPECT_EQ(l.proveedor->UCFecha, QStringLiteral("05/03/2024"));
    EXPECT_EQ(l.proveedor->UCEuros, QStringLiteral("12,5"));
    // The loaded field would look empty for an empty text as well, so the table is asked directly
    // whether Null was stored.
    EXPECT_EQ(columna(QStringLiteral("Proveedores"), QStringLiteral("ifnull(Tfno1, 'N')")), QStringList{QStringLiteral("N")});

    // Deleted meanwhile: the edit says so and writes nothing.
    ASSERT_TRUE(elimina(l.fila, p.Nombre));
    // l.fila still holds the number of the deleted row. In SQLite an UPDATE that matches no row is
    // not an error, so the save has to report the loss itself.
    EXPECT_EQ(guarda(p, l.fila).aviso, Aviso::YaNoExiste);
    EXPECT_TRUE(columna(QStringLiteral("Proveedores"), QStringLiteral("Proveedor")).isEmpty());
}

// The last purchase's amounts take either "," or "." as the decimal point.
TEST_F(Proveedores, ImportesConComaOPunto) {
    // guardado is the number as SQLite writes it, leido the text that carga gives back, with a
    // decimal comma and no thousands mark. When both marks appear the last one is the decimal:
    // "1.234,56" and "1,234.56" are both stored as 1234.56.
    const struct {
        const char* texto;
        const char* guardado;
        const char* leido;
    } casos[] = {{"12,5", "12.5", "12,5"}, {"12.5", "12.5", "12,5"}, {"1.234,56", "1234.56", "1234,56"},
                 {"1,234.56", "1234.56", "1234,56"}, {" 7 ", "7.0", "7"}};
    Proveedor p = nuevo("Frío", "B7");
    ASSERT_TRUE(guarda(p, -1).ok());
    for (const auto& c : casos) {
        // The same row is edited in every turn, so the column check expects a single text each
        // time.
        Lectura l = carga(QStringLiteral("Frío"));
        ASSERT_TRUE(l.proveedor);
        p = *l.proveedor;
        p.UCPtas = QString::fromUtf8(c.texto);
        p.UCEuros = QString::fromUtf8(c.texto);
        ASSERT_TRUE(guarda(p, l.fila).ok()) << c.texto;
        EXPECT_EQ(columna(QStringLiteral("Proveedores"), QStringLiteral("UCPtas || '|' || UCEuros")),
                  QStringList{QString::fromUtf8(c.guardado) + u'|' + QString::fromUtf8(c.guardado)})
            << c.texto;
        l = carga(QStringLiteral("Frío"));
        EXPECT_EQ(l.proveedor->UCEuros, QString::fromUtf8(c.leido)) << c.texto;
    }
}

TEST_F(Proveedores, DosDeUnNombreYLasBusquedas) {
    // The first two names are equal apart from case, and only the first has a town and a code. The
    // third has a Null tax id.
    proveedor({QStringLiteral("Proveedor"), QStringLiteral("Cif"), QStringLiteral("Población"), QStringLiteral("Codigo")},
              {QStringLiteral("Frío S.L."), QStringLiteral("B1"), QStringLiteral("Lugo"), QStringLiteral("P7")});
    proveedor({QStringLiteral("Proveedor"), QStringLiteral("Cif")}, {QStringLiteral("FRÍO S.L."), QStringLiteral("B2")});
    proveedor({QStringLiteral("Proveedor"), QStringLiteral("Cif")}, {QStringLiteral("L'Aigua"), QVariant()});
    EXPECT_EQ(Devuelve_Cif(QStringLiteral("frío s.l.")), QStringLiteral("B1"));
    EXPECT_EQ(Devuelve_Poblacion(QStringLiteral("Frío S.L.")), QStringLiteral("Lugo"));
    EXPECT_EQ(Devuelve_Provincia(QStringLiteral("Frío S.L.")), QString());
    EXPECT_EQ(Devuelve_Codigo(QStringLiteral("Frío S.L.")), QStringLiteral("P7"));
    // A Null tax id and an unknown name both give an empty text, so a caller can't tell one from
    // the other by the result.
    EXPECT_EQ(Devuelve_Cif(QStringLiteral("l'aigua")), QString());
    EXPECT_EQ(Devuelve_Cif(QStringLiteral("Nadie")), QString());

    // The text given is spelled like the second row, yet the first one goes, because case is
    // ignored and the first match wins. Only B1 disappears; the row with B2 stays.
    ASSERT_TRUE(eliminaPorNombre(QStringLiteral("FRÍO S.L.")));
    EXPECT_EQ(columna(QStringLiteral("Proveedores"), QStringLiteral("Cif")),
              (QStringList{QStringLiteral("B2"), QStringLiteral("<Null>")}));
}

}  // namespace
