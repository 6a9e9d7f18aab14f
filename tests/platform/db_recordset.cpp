// The recordset verbs: open, move, find, add, edit, update, delete.

#include "platform/db/esquema.h"
#include "platform/db/recordset.h"
#include "platform/db/transaccion.h"
#include "tests/platform/db_ayuda.h"

#include <gtest/gtest.h>

namespace {

using prueba_db::columna;

// GoogleTest builds a new fixture and runs SetUp before each test. Every test starts from four
// clients with just Codigo and Nombre filled, so Población, Datos Bancarios and Dto begin as Null.
// Some expectations below rely on that.
class DbRecordset : public ::testing::Test {
protected:
    void SetUp() override {
        base = prueba_db::nueva(QStringLiteral("Ventas.mdb"));
        const db::Tabla clientes{QStringLiteral("Clientes"),
                                 db::columnasJet(QStringLiteral("Codigo Long, Nombre VarChar(100), Población VarChar(50), "
                                                                "[Datos Bancarios] Memo, Dto Single"))};
        // crearTabla hands back an empty result on success. A fatal failure here makes GoogleTest
        // skip the test body, so no test runs against a missing table.
        ASSERT_TRUE(db::crearTabla(base, clientes).isEmpty());
        // Inserted out of alphabetical order, to tell natural order from sorted.
        const QList<QPair<int, QString>> filas = {{3, "peña"}, {1, "Zapata"}, {2, "O'Brien"}, {4, "álvarez"}};
        for (const auto& [codigo, nombre] : filas)
            ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES (?, ?)"), {codigo, nombre}));
    }
    // Moves the caller's recordset: it restarts at the first row, whatever the position was, and
    // leaves it at EOF. An empty recordset gives an empty list.
    static QStringList recorre(db::Recordset& rs, const QString& campo) {
        QStringList vistos;
        for (rs.primero(); !rs.eof(); rs.siguiente())
            vistos.append(rs.texto(campo));
        return vistos;
    }
    // A fixture member, so it outlives the recordsets that the test bodies open on it as locals.
    db::Base base;
};

TEST_F(DbRecordset, AbrirTabla_EnOrdenNaturalYConsultaOrdenada) {
    db::Recordset rs = db::Recordset::abreTabla(base, QStringLiteral("clientes"));
    ASSERT_TRUE(rs.estaAbierto()) << rs.ultimoError().toStdString();
    // Opened as "clientes", yet tabla() gives the name as the table was created.
    EXPECT_EQ(rs.tabla(), QStringLiteral("Clientes"));
    EXPECT_EQ(rs.cuenta(), 4);
    EXPECT_FALSE(rs.eof());
    EXPECT_EQ(recorre(rs, "Nombre"), (QStringList{"peña", "Zapata", "O'Brien", "álvarez"}));
    EXPECT_TRUE(rs.eof());
    // From EOF, ultimo() comes back to a real row, the last one inserted (Codigo 4), and
    // anterior() then steps to Codigo 2.
    rs.ultimo();
    EXPECT_EQ(rs.texto("NOMBRE"), QStringLiteral("álvarez"));
    rs.anterior();
    EXPECT_EQ(rs.texto("Nombre"), QStringLiteral("O'Brien"));
    rs.primero();
    // Stepping back from the first row leaves no current row, so reading a field gives an invalid
    // QVariant instead of the first row's value.
    rs.anterior();
    EXPECT_TRUE(rs.bof());
    EXPECT_FALSE(rs.valor("Nombre").isValid());

    // Codigo > 1 leaves 3, 2 and 4. By name "álvarez" must come first; a plain byte order would
    // put it last, after "peña".
    db::Recordset ordenado =
        db::Recordset::abre(base, QStringLiteral("Clientes"), QStringLiteral("Codigo > ?"), {1}, QStringLiteral("Nombre"));
    EXPECT_EQ(recorre(ordenado, "Nombre"), (QStringList{"álvarez", "O'Brien", "peña"}));

    // No matching rows is still a successful open: the recordset is at BOF and EOF at once, and
    // edita() refuses because there is no row to edit.
    db::Recordset vacio = db::Recordset::abre(base, QStringLiteral("Clientes"), QStringLiteral("Codigo > 99"));
    ASSERT_TRUE(vacio.estaAbierto());
    EXPECT_TRUE(vacio.eof());
    EXPECT_TRUE(vacio.bof());
    EXPECT_FALSE(vacio.edita());

    // A failed open also reports EOF, so a loop over it runs zero times. Callers must check
    // estaAbierto() to tell it from an empty result.
    db::Recordset falta = db::Recordset::abreTabla(base, QStringLiteral("NoHay"));
    EXPECT_FALSE(falta.estaAbierto());
    EXPECT_TRUE(falta.eof());
    EXPECT_FALSE(falta.ultimoError().isEmpty());
}

TEST_F(DbRecordset, Buscar_ConCondicionYValoresSinDistinguirMayusculas) {
    db::Recordset rs = db::Recordset::abreTabla(base, QStringLiteral("Clientes"));
    // The match has to fold "Ñ" to "ñ"; folding ASCII letters alone would miss the row.
    EXPECT_TRUE(rs.buscaPrimero(QStringLiteral("Nombre = ?"), {QStringLiteral("PEÑA")}));
    EXPECT_FALSE(rs.sinCoincidencia());
    EXPECT_EQ(rs.valor("Codigo").toInt(), 3);

    EXPECT_TRUE(rs.buscaPrimero(QStringLiteral("Nombre = ?"), {QStringLiteral("o'brien")}));
    EXPECT_EQ(rs.valor("Codigo").toInt(), 2);

    // No match: NoMatch and the position stays.
    EXPECT_FALSE(rs.buscaPrimero(QStringLiteral("Nombre = ?"), {QStringLiteral("Nadie")}));
    EXPECT_TRUE(rs.sinCoincidencia());
    EXPECT_EQ(rs.valor("Codigo").toInt(), 2);

    // Next matches in the recordset's own order.
    ASSERT_TRUE(rs.buscaPrimero(QStringLiteral("Codigo >= ?"), {2}));
    EXPECT_EQ(rs.valor("Codigo").toInt(), 3);
    ASSERT_TRUE(rs.buscaSiguiente(QStringLiteral("Codigo >= ?"), {2}));
    EXPECT_EQ(rs.valor("Codigo").toInt(), 2);
    ASSERT_TRUE(rs.buscaSiguiente(QStringLiteral("Codigo >= ?"), {2}));
    EXPECT_EQ(rs.valor("Codigo").toInt(), 4);
    EXPECT_FALSE(rs.buscaSiguiente(QStringLiteral("Codigo >= ?"), {2}));

    // A condition that cannot run returns false just as a miss does, so the return value alone
    // does not tell them apart.
    EXPECT_FALSE(rs.buscaPrimero(QStringLiteral("NoHay = 1")));
    EXPECT_FALSE(rs.ultimoError().isEmpty());
}

TEST_F(DbRecordset, Anadir_EscribeSoloLoDadoYNoMueveLaPosicion) {
    db::Recordset rs = db::Recordset::abreTabla(base, QStringLiteral("Clientes"));
    ASSERT_TRUE(rs.anade());
    EXPECT_TRUE(rs.editando());
    EXPECT_TRUE(rs.fija("Codigo", 5));
    EXPECT_TRUE(rs.fija("Nombre", QStringLiteral("Núñez")));
    // Field names are taken with brackets or in another case. The empty text must be stored as
    // empty, not as Null, unlike Dto, which is never set and stays Null.
    EXPECT_TRUE(rs.fija("[Datos Bancarios]", QStringLiteral("")));
    EXPECT_TRUE(rs.fija("población", QStringLiteral("A Coruña")));
    EXPECT_EQ(rs.texto("Nombre"), QStringLiteral("Núñez"));  // the buffer while adding
    // A rejected field does not end the add: the actualiza() below still writes the fields already
    // set.
    EXPECT_FALSE(rs.fija("NoHay", 1));
    EXPECT_TRUE(rs.ultimoError().contains(QStringLiteral("NoHay")));
    ASSERT_TRUE(rs.actualiza()) << rs.ultimoError().toStdString();

    EXPECT_EQ(rs.cuenta(), 5);
    EXPECT_EQ(rs.texto("Nombre"), QStringLiteral("peña"));  // still the first row
    rs.vaAlUltimoModificado();
    EXPECT_EQ(rs.texto("Nombre"), QStringLiteral("Núñez"));
    EXPECT_TRUE(rs.esNulo("Dto"));
    EXPECT_FALSE(rs.esNulo("Datos Bancarios"));

    // Reads the row through a separate query, so the check does not rest on what the recordset
    // itself holds.
    const db::Fila f = base.consulta(QStringLiteral("SELECT * FROM Clientes WHERE Codigo = 5")).first();
    EXPECT_EQ(f.texto("Población"), QStringLiteral("A Coruña"));
    EXPECT_TRUE(f.esNulo("Dto"));
    EXPECT_FALSE(f.esNulo("Datos Bancarios"));
    EXPECT_EQ(f.texto("Datos Bancarios"), QString());

    // Adding at EOF stays at EOF, so a "while not EOF" loop ends.
    while (!rs.eof())
        rs.siguiente();
    ASSERT_TRUE(rs.anade());
    ASSERT_TRUE(rs.fija("Codigo", 6));
    ASSERT_TRUE(rs.actualiza());
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT count(*) FROM Clientes")).toInt(), 6);
}

TEST_F(DbRecordset, Editar_NoPisaLosCamposQueNoSeTocan) {
    db::Recordset rs = db::Recordset::abreTabla(base, QStringLiteral("Clientes"));
    // The row is located before the other connection writes, when its Dto is still Null. If
    // actualiza() wrote back every column and not just those set, the 7.5 would be lost.
    ASSERT_TRUE(rs.buscaPrimero(QStringLiteral("Codigo = ?"), {1}));
    // Meanwhile another station changes another field of the same row.
    db::Base otra(base.ruta());
    ASSERT_TRUE(otra.ejecuta(QStringLiteral("UPDATE Clientes SET Dto = 7.5 WHERE Codigo = 1")));

    ASSERT_TRUE(rs.edita());
    ASSERT_TRUE(rs.fija("Nombre", QStringLiteral("Zapata Hnos.")));
    ASSERT_TRUE(rs.fija("Población", QVariant()));
    ASSERT_TRUE(rs.actualiza());
    EXPECT_FALSE(rs.editando());
    EXPECT_EQ(rs.texto("Nombre"), QStringLiteral("Zapata Hnos."));
    EXPECT_DOUBLE_EQ(rs.valor("Dto").toDouble(), 7.5);  // read back after the update

    const db::Fila f = base.consulta(QStringLiteral("SELECT * FROM Clientes WHERE Codigo = 1")).first();
    EXPECT_EQ(f.texto("Nombre"), QStringLiteral("Zapata Hnos."));
    EXPECT_DOUBLE_EQ(f.real("Dto"), 7.5);
    EXPECT_TRUE(f.esNulo("Población"));

    // Cancelling leaves the row as it was.
    ASSERT_TRUE(rs.edita());
    ASSERT_TRUE(rs.fija("Nombre", QStringLiteral("Otro")));
    rs.cancela();
    EXPECT_EQ(rs.texto("Nombre"), QStringLiteral("Zapata Hnos."));
    // After cancela() no edit is open, so both actualiza() and fija() must refuse until edita() is
    // called again.
    EXPECT_FALSE(rs.actualiza());
    EXPECT_FALSE(rs.fija("Nombre", QStringLiteral("Sin edita")));
    EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT Nombre FROM Clientes WHERE Codigo = 1")).toString(),
              QStringLiteral("Zapata Hnos."));
}

TEST_F(DbRecordset, Editar_UnRegistroBorradoPorOtroFalla) {
    db::Recordset rs = db::Recordset::abreTabla(base, QStringLiteral("Clientes"));
    db::Base otra(base.ruta());
    ASSERT_TRUE(otra.ejecuta(QStringLiteral("DELETE FROM Clientes WHERE Codigo = 3")));
    // A new recordset already stands on its first row, Codigo 3, the one just deleted. edita()
    // does not notice the loss; it surfaces at actualiza().
    ASSERT_TRUE(rs.edita());
    ASSERT_TRUE(rs.fija("Nombre", QStringLiteral("Fantasma")));
    EXPECT_FALSE(rs.actualiza());
    EXPECT_TRUE(rs.ultimoError().contains(QStringLiteral("ya no existe")));
    // The failed update must not turn into an insert of the missing row.
    EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT count(*) FROM Clientes WHERE Nombre = 'Fantasma'")).toInt(), 0);
}

TEST_F(DbRecordset, Borrar_EnUnBucleDeBorrarYSiguiente_LosBorraTodos) {
    db::Recordset rs = db::Recordset::abre(base, QStringLiteral("Clientes"), QStringLiteral("Codigo <> ?"), {2});
    ASSERT_EQ(rs.cuenta(), 3);
    int borrados = 0;
    while (!rs.eof()) {
        // borra() stays on the deleted row until siguiente(). If it advanced by itself, the loop
        // would delete 3, skip 1 and delete 4, ending with two deletions instead of three.
        ASSERT_TRUE(rs.borra());
        EXPECT_FALSE(rs.valor("Nombre").isValid());  // the deleted row reads as Null
        EXPECT_FALSE(rs.borra());                  // and cannot be deleted twice
        ++borrados;
        rs.siguiente();
    }
    EXPECT_EQ(borrados, 3);
    EXPECT_EQ(rs.cuenta(), 0);
    EXPECT_EQ(columna(base, QStringLiteral("SELECT Nombre FROM Clientes")), QStringList{"O'Brien"});
    rs.primero();
    EXPECT_TRUE(rs.eof());
}

TEST_F(DbRecordset, DentroDeUnaTransaccion_SeDeshaceConElla) {
    {
        // Nothing confirms the transaction, so leaving the block undoes it: Codigo 3 returns and 9
        // disappears. Being declared before the recordset, it is also destroyed after it.
        db::Transaccion t(base);
        db::Recordset rs = db::Recordset::abreTabla(base, QStringLiteral("Clientes"));
        ASSERT_TRUE(rs.borra());
        ASSERT_TRUE(rs.anade());
        ASSERT_TRUE(rs.fija("Codigo", 9));
        ASSERT_TRUE(rs.actualiza());
    }
    EXPECT_EQ(columna(base, QStringLiteral("SELECT Codigo FROM Clientes ORDER BY Codigo")), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(DbRecordset, DeConsulta_SoloLectura) {
    // The rows come from free SQL with a computed column, so the recordset can be read and moved
    // through, but adding, editing, deleting and searching all return false.
    db::Recordset rs = db::Recordset::deConsulta(
        base, QStringLiteral("SELECT Nombre, Codigo * 10 AS Diez FROM Clientes WHERE Codigo <= ? ORDER BY Codigo"), {2});
    ASSERT_TRUE(rs.estaAbierto());
    EXPECT_EQ(rs.columnas(), (QStringList{"Nombre", "Diez"}));
    EXPECT_EQ(recorre(rs, "diez"), (QStringList{"10", "20"}));
    rs.primero();
    EXPECT_EQ(rs.fila().texto("Nombre"), QStringLiteral("Zapata"));
    EXPECT_FALSE(rs.edita());
    EXPECT_FALSE(rs.anade());
    EXPECT_FALSE(rs.borra());
    EXPECT_FALSE(rs.buscaPrimero(QStringLiteral("Codigo = 1")));
    EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT count(*) FROM Clientes")).toInt(), 4);
}

}  // namespace
