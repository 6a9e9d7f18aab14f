// Every library of both programs linked whole into one program, as the
// program links them: two folders that give one name to two different
// types would share one destructor here, and the searches below would
// free what the other folder's type laid out.

#include "tests/documents/almacen_prueba.h"

#include "reports/existencias/historial.h"
#include "reports/existencias/movimientos.h"
#include "workshop/aparatos/historial.h"

namespace {

using documentos::Tipo;

class Todo : public prueba::Almacen {};

TEST_F(Todo, ElHistorialDelTallerConLosInformesEnlazados) {
    for (const char* averia : {"No centrifuga", "Pierde agua"}) {
        documentos::Documento d = documento(Tipo::Reps, 1);
        d.reparacion.NSerie = QStringLiteral("SN-1");
        d.reparacion.Descripcion = QString::fromUtf8(averia);
        ASSERT_TRUE(guarda(d).resultado);
    }

    const historial::Lista l = historial::busca(QString(), QStringLiteral("sn-1"));
    ASSERT_TRUE(l.resultado.ok) << l.resultado.completo().toStdString();
    ASSERT_EQ(l.filas.size(), 2);
    QStringList averias;
    for (const historial::Fila& f : l.filas) {
        EXPECT_EQ(f.ano, 2026);
        EXPECT_EQ(f.Fecha, QStringLiteral("10/05/2026"));
        averias << f.Averia;
    }
    averias.sort();
    EXPECT_EQ(averias, (QStringList{"No centrifuga", "Pierde agua"}));

    // The stock reports' own history and movements in the same program.
    const existencias::historial::Resultado h = existencias::historial::calcula(
        1, existencias::historial::Documento::Factura, QStringLiteral("Nada"), QString(), QDate(2026, 1, 1),
        QDate(2026, 12, 31));
    EXPECT_TRUE(h.resultado.ok) << h.resultado.completo().toStdString();
    EXPECT_TRUE(h.filas.isEmpty());
    const existencias::movimientos::Resultado m =
        existencias::movimientos::calcula(QStringLiteral("Nada"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    EXPECT_TRUE(m.resultado.ok) << m.resultado.completo().toStdString();
    EXPECT_TRUE(m.salidas.filas.isEmpty());
}

}  // namespace
