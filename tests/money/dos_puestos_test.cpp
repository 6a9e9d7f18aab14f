// Two stations saving at once on one data folder: two processes (this test
// program run again), started together, each save 200 numbered records
// through the storage as fast as they can, every kind in turn (movements,
// receipts, appointments, tickets and the three purchase documents), each
// numbered as its window numbers a new one. Every number stored is
// distinct, none is lost, each counter ends at its highest number and
// every file is sound.

#include "tests/money/caja_prueba.h"

#include "documents/numeracion/contadores.h"
#include "money/caja/movimientos.h"
#include "money/recibos/recibos.h"
#include "workshop/agenda/citas.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSet>

#include <cstdio>

namespace {

using documentos::Tipo;

const char* kCarpeta = "OSTREVANE_DOS_PUESTOS_CARPETA";
const char* kPuesto = "OSTREVANE_DOS_PUESTOS_PUESTO";
constexpr int kCadaUno = 200;
constexpr int kClases = 7;

// The numbered documents a station writes, with the table and counter key
// of each.
struct Documento {
    Tipo tipo;
    const char* tabla;
};
const Documento kDocumentos[] = {{Tipo::Ticket, "GralTicket"},
                                 {Tipo::Compras, "GralCompras"},
                                 {Tipo::ACompra, "GralACompra"},
                                 {Tipo::Ped, "GralPed"}};

class DosPuestos : public prueba::Caja {
protected:
    // Save number `i` of a station: kind i % kClases, numbered as its
    // window numbers a new one.
    static QString guardaUno(int puesto, int i) {
        const int clase = i % kClases;
        if (clase == 0) {
            const movimientos::Movimiento m{-1, movimientos::ultimoNumero() + 1, QStringLiteral("20260510"),
                                            QStringLiteral("Puesto %1").arg(puesto), 1.0 + i, i % 2,
                                            QStringLiteral("Caja")};
            if (const movimientos::Guardado g = movimientos::guarda(m, 2026); !g.resultado)
                return QStringLiteral("movimiento: ") + g.resultado.completo();
        } else if (clase == 1) {
            // A receipt whose number the other station took meanwhile is
            // refused, nothing written; the window then offers the next one.
            recibos::Recibo r;
            r.Importe = 10;
            r.Expedicion = QDate(2026, 5, 10);
            r.Concepto = QStringLiteral("Puesto %1").arg(puesto);
            for (int intento = 0;; ++intento) {
                r.Numero = recibos::Asigna_Numero();
                const recibos::Guardado g = recibos::guarda(r, std::nullopt);
                if (g.resultado)
                    break;
                if (!g.resultado.texto.startsWith(QStringLiteral("Ya existe el recibo")) || intento == 100)
                    return QStringLiteral("recibo: ") + g.resultado.completo();
            }
        } else if (clase == 2) {
            agenda::Cita c;
            c.fecha = QDate(2026, 5, 11 + i % 5);
            c.hora = QStringLiteral("%1%2").arg(8 + i % 10, 2, 10, QLatin1Char('0')).arg((puesto - 1) * 30, 2, 10,
                                                                                        QLatin1Char('0'));
            c.duracion = 15;
            c.tecnico = QStringLiteral("Técnico %1").arg(puesto);
            c.nombre = QStringLiteral("Cliente %1").arg(i);
            agenda::Guardado hecho = agenda::Guardado::Cancelado;
            if (const db::Resultado res = agenda::guardaCita(c, [](const agenda::Solape&) { return true; }, &hecho);
                !res || hecho != agenda::Guardado::Hecho)
                return QStringLiteral("cita: ") + res.completo();
        } else {
            const Documento& d = kDocumentos[clase - 3];
            const documentos::Documento doc =
                documento(d.tipo, almacen::Siguiente_Numero(d.tipo, QString("")), {}, QString(""));
            if (const almacen::Guardado g = guarda(doc); !g.resultado)
                return QString::fromLatin1(d.tabla) + QStringLiteral(": ") + g.resultado.completo();
        }
        return {};
    }

    // Every value of the column, with how many rows bear each.
    static QList<qint64> numeros(const QString& tabla, const QString& columna = QStringLiteral("Numero")) {
        db::Base b = deAno(2026);
        QList<qint64> r;
        for (const db::Fila& f : b.consulta(QStringLiteral("SELECT %1 FROM %2").arg(columna, tabla)))
            r.append(f.valor(0).toLongLong());
        return r;
    }
    // The saves of kind `clase` of both stations all there, none twice; the
    // highest.
    static qint64 distintos(const QString& que, int clase, const QList<qint64>& n) {
        EXPECT_EQ(n.size(), 2 * ((kCadaUno - clase + kClases - 1) / kClases)) << que.toStdString();
        EXPECT_EQ(QSet<qint64>(n.begin(), n.end()).size(), n.size()) << que.toStdString() << ": un número repetido";
        return n.isEmpty() ? 0 : *std::max_element(n.begin(), n.end());
    }
};

// Run by the parent in a child process only; skipped in a normal run.
TEST_F(DosPuestos, Hijo) {
    const QString carpeta = qEnvironmentVariable(kCarpeta);
    if (carpeta.isEmpty())
        GTEST_SKIP() << "solo como proceso hijo de DosPuestos";
    const int puesto = qEnvironmentVariableIntValue(kPuesto);
    confGralEstado().fijaCarpetaPrograma(carpeta);
    db::Base::fijaEsperaPorDefecto(db::Base::kEsperaMs);
    std::printf("LISTO\n");
    std::fflush(stdout);
    char linea[8];
    if (!std::fgets(linea, sizeof linea, stdin))  // both start together
        return;
    for (int i = 0; i < kCadaUno; ++i) {
        if (const QString fallo = guardaUno(puesto, i); !fallo.isEmpty()) {
            std::fprintf(stderr, "puesto %d, guardado %d: %s\n", puesto, i, qPrintable(fallo));
            std::exit(1);
        }
    }
}

TEST_F(DosPuestos, CadaNumeroUnaVezYLosContadoresEnElMayor) {
    QProcess hijos[2];
    for (int p = 0; p < 2; ++p) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kCarpeta), entorno::carpetaPrueba());
        env.insert(QString::fromLatin1(kPuesto), QString::number(p + 1));
        hijos[p].setProcessEnvironment(env);
        hijos[p].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        hijos[p].start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=DosPuestos.Hijo")});
        ASSERT_TRUE(hijos[p].waitForStarted(10000));
    }
    for (QProcess& h : hijos) {
        QByteArray salida;
        while (!salida.contains("LISTO") && h.state() == QProcess::Running && h.waitForReadyRead(30000))
            salida += h.readAllStandardOutput();
        ASSERT_TRUE(salida.contains("LISTO")) << salida.toStdString();
    }
    for (QProcess& h : hijos)
        h.write("ya\n");
    for (QProcess& h : hijos) {
        ASSERT_TRUE(h.waitForFinished(120000));
        const QByteArray salida = h.readAllStandardOutput();
        ASSERT_EQ(h.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(h.exitCode(), 0) << salida.toStdString();
        ASSERT_TRUE(salida.contains("[  PASSED  ] 1 test")) << salida.toStdString();
    }

    for (const char* f : {"Ventas.mdb", "2026.mdb", "2025.mdb", "Aparatos.mdb"}) {
        db::Base b = prueba::abre(QString::fromLatin1(f));
        EXPECT_EQ(b.consultaValor(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok")) << f;
    }
    EXPECT_EQ(recibos::Asigna_Numero() - 1, distintos(QStringLiteral("recibos"), 1, numeros(QStringLiteral("Recibos"))));
    distintos(QStringLiteral("citas"), 2, numeros(QStringLiteral("Cita"), QStringLiteral("ID")));
    for (int k = 0; k < 4; ++k) {
        const Documento& d = kDocumentos[k];
        EXPECT_EQ(almacen::Siguiente_Numero(d.tipo, QString("")) - 1,
                  distintos(QString::fromLatin1(d.tabla), 3 + k, numeros(QString::fromLatin1(d.tabla))))
            << d.tabla;
    }
    const qint64 movs = distintos(QStringLiteral("movimientos"), 0, numeros(QStringLiteral("Movimientos")));
    EXPECT_EQ(movimientos::ultimoNumero(), movs);
}

}  // namespace
