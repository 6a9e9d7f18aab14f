// The price history on a small golden set of lines: runs of equal amounts
// from the newest line back, the date filter before the runs, headers by
// number and series, the name box, the direction and the document kind.

#include "tests/reports/existencias_prueba.h"

#include "reports/existencias/historial.h"

namespace {

using existencias::historial::Documento;

class Historial : public prueba::Existencias {
protected:
    static QStringList filas(int direccion, Documento documento, const QString& concepto, const QDate& desde,
                             const QDate& hasta, const QString& nombre = QString()) {
        const existencias::historial::Resultado r = existencias::historial::calcula(direccion, documento, concepto, nombre, desde, hasta);
        EXPECT_TRUE(r.resultado) << r.resultado.completo().toStdString();
        QStringList t;
        for (const existencias::historial::Fila& f : r.filas)
            t << QStringLiteral("%1 %2 %3 %4").arg(f.fecha.toString("dd/MM/yyyy")).arg(f.numero).arg(f.cliente, f.importe);
        return t;
    }
};

TEST_F(Historial, TramosDeImportes) {
    const QString art = QStringLiteral("TV 32\"");
    // Stored oldest first: 10, 10, 12, (Null), 10.
    const struct {
        int numero;
        const char* fecha;
        const char* cliente;
        QVariant importe;
    } lineas[] = {
        {1, "2026-01-10", "Ana", "10.00"}, {2, "2026-01-20", "Luis", "10.00"}, {3, "2026-02-01", "Eva", "12.00"},
        {4, "2026-02-10", "Sin", QVariant()}, {5, "2026-03-01", "Ana", "10.00"},
    };
    for (const auto& l : lineas) {
        cabecera("Fact", l.numero, QString::fromLatin1(l.fecha), QString::fromLatin1(l.cliente));
        linea("Fact", 2026, l.numero, art, "1", l.importe);
    }
    linea("Fact", 2026, 77, art, "1", "5.00");  // no header: no row
    const QDate ini(2026, 1, 1), fin(2026, 12, 31);
    // 10, 12, 10 give three rows; the Null line starts no run.
    EXPECT_EQ(filas(1, Documento::Factura, art, ini, fin),
              (QStringList{"01/03/2026 5 Ana 10.00", "01/02/2026 3 Eva 12.00", "20/01/2026 2 Luis 10.00"}));
    // The newest of a run after the end: the run's lines in range still list.
    EXPECT_EQ(filas(1, Documento::Factura, art, ini, QDate(2026, 1, 31)), (QStringList{"20/01/2026 2 Luis 10.00"}));
    // The name box filters.
    EXPECT_EQ(filas(1, Documento::Factura, art, ini, fin, QStringLiteral("Ana")), (QStringList{"01/03/2026 5 Ana 10.00"}));
    // A start after the end, delivery notes, the purchase side: nothing here.
    EXPECT_TRUE(filas(1, Documento::Factura, art, fin, ini).isEmpty());
    EXPECT_TRUE(filas(1, Documento::Albaran, art, ini, fin).isEmpty());
    EXPECT_TRUE(filas(-1, Documento::Factura, art, ini, fin).isEmpty());
}

TEST_F(Historial, TablasPorDireccionYSerie_AnosEnOrden) {
    const QString art = QStringLiteral("Filtro");
    const struct {
        int direccion;
        Documento documento;
        const char* tipo;
    } casos[] = {{1, Documento::Factura, "Fact"}, {1, Documento::Albaran, "Alb"},
                 {-1, Documento::Factura, "Compras"}, {-1, Documento::Albaran, "ACompra"}};
    for (const auto& c : casos) {
        const QString tipo = QString::fromLatin1(c.tipo);
        cabecera(tipo, 3, "2025-06-01", tipo + QStringLiteral(" 2025"));
        linea(tipo, 2025, 3, art, "1", "7.00");
        // Number 3 in two series of 2026: each line its own header.
        cabecera(tipo, 3, "2026-04-01", tipo + QStringLiteral(" A"), 21, QVariant(), QStringLiteral("A"));
        cabecera(tipo, 3, "2026-04-02", tipo + QStringLiteral(" B"), 21, QVariant(), QStringLiteral("B"));
        linea(tipo, 2026, 3, art, "1", "8.00", QStringLiteral("B"));
        linea(tipo, 2026, 3, art, "1", "9.00", QStringLiteral("A"));
    }
    for (const auto& c : casos) {
        const QString tipo = QString::fromLatin1(c.tipo);
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(filas(c.direccion, c.documento, art, QDate(2024, 1, 1), QDate(2026, 12, 31)),
                  (QStringList{"01/06/2025 3 " + tipo + " 2025 7.00", "01/04/2026 3 " + tipo + " A 9.00",
                               "02/04/2026 3 " + tipo + " B 8.00"}));
    }
}

TEST_F(Historial, FechasDeLasCajas) {
    EXPECT_EQ(existencias::historial::inicio(QString()), QDate(Basico::Primer_Ano(), 1, 1));
    EXPECT_EQ(existencias::historial::inicio(QStringLiteral("31/02/2026")), QDate(Basico::Primer_Ano(), 1, 1));
    EXPECT_EQ(existencias::historial::fin(QStringLiteral("x")), QDate(2026, 5, 10));
    EXPECT_EQ(existencias::historial::fin(QStringLiteral("03/04/2026")), QDate(2026, 4, 3));
}

}  // namespace
