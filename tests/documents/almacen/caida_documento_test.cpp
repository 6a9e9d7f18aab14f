// A station that dies in the middle of saving: a child process saves
// invoices in a loop and is killed with SIGKILL at several moments; a fresh
// connection then finds every file sound, every header with all its lines
// and every article's stock matching the lines stored.

#include "tests/documents/almacen_prueba.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

namespace {

using documentos::Tipo;

const char* kCarpeta = "OSTREVANE_CAIDA_CARPETA";
constexpr double kInicial = 100000;
const QStringList kArticulos = {"C1", "C2", "C3", "C4", "C5"};

// The documents the child saves: invoice i has 1 + i % 5 lines, and its
// remarks say how many, so a reader can tell a whole document from half.
documentos::Documento factura(int i) {
    documentos::Documento d;
    d.tipo = Tipo::Fact;
    d.Corrector = 1;
    d.serie = QString("");
    d.numero = 1;
    d.fecha = QStringLiteral("10/05/2026");
    d.tercero.Nombre = QStringLiteral("Cliente");
    d.clienteAplicado = d.tercero.Nombre;
    const int lineas = 1 + i % 5;
    for (int k = 0; k < lineas; ++k)
        d.lineas.append({kArticulos[k], QStringLiteral("Línea"), QString::number(1 + (i + k) % 3), "10", "", "10", ""});
    d.observaciones = QString::number(lineas);
    return d;
}

// Run by the parent in a child process only; skipped in a normal run.
TEST(CaidaHijo, GuardaSinFin) {
    const QString carpeta = qEnvironmentVariable(kCarpeta);
    if (carpeta.isEmpty())
        GTEST_SKIP() << "solo como proceso hijo de Caida";
    confGralEstado().fijaCarpetaPrograma(carpeta);
    Basico::reiniciaEstado();
    Basico::fijaHoy(QDate(2026, 5, 10));
    Basico::Moneda_Trabajo = QStringLiteral("1");
    frmVendedores::iniciaSinUsuarios();
    for (int i = 0;; ++i) {
        // Every third save rewrites the last document with other lines.
        const qint64 ultimo = almacen::Siguiente_Numero(Tipo::Fact, QString("")) - 1;
        const almacen::Guardado g =
            almacen::guarda(factura(i), {i % 3 == 2 && ultimo > 0 ? ultimo : -1, 2026});
        if (!g.resultado) {
            std::fprintf(stderr, "fallo: %s\n", qPrintable(g.resultado.completo()));
            return;
        }
        if (i == 0) {
            std::printf("LISTO\n");
            std::fflush(stdout);
        }
    }
}

class Caida : public prueba::Almacen {};

TEST_F(Caida, MatarAlHijoNoDejaNadaAMedias) {
    for (const QString& c : kArticulos)
        articulo(c, kInicial);
    for (int espera : {3, 17, 41, 66, 120}) {
        SCOPED_TRACE(espera);
        QProcess hijo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kCarpeta), entorno::carpetaPrueba());
        // The killed child cannot remove its own test folder: it makes it
        // inside this test's, which goes with this test.
        env.insert(QStringLiteral("TMPDIR"), entorno::carpetaPrueba());
        hijo.setProcessEnvironment(env);
        hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        hijo.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=CaidaHijo.GuardaSinFin")});
        ASSERT_TRUE(hijo.waitForStarted(10000));
        QByteArray salida;
        while (!salida.contains("LISTO") && hijo.state() == QProcess::Running && hijo.waitForReadyRead(10000))
            salida += hijo.readAllStandardOutput();
        ASSERT_TRUE(salida.contains("LISTO")) << salida.toStdString();
        QThread::msleep(espera);
        hijo.kill();  // SIGKILL
        ASSERT_TRUE(hijo.waitForFinished(10000));

        for (const char* f : {"Ventas.mdb", "2026.mdb", "Aparatos.mdb"}) {
            db::Base b = prueba::abre(QString::fromLatin1(f));
            EXPECT_EQ(b.consultaValor(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok")) << f;
        }
        db::Base ano = deAno();
        const db::Filas cab = ano.consulta(QStringLiteral("SELECT Numero, Observaciones FROM GralFact"));
        ASSERT_TRUE(cab.ok);
        EXPECT_GT(cab.size(), 0);
        for (const db::Fila& h : cab)
            EXPECT_EQ(cuenta("DetFact", "Numero = ? AND Serie = ''", {h.entero("Numero")}),
                      h.texto("Observaciones").toLongLong())
                << "factura " << h.entero("Numero");
        for (const QString& c : kArticulos) {
            const double vendido =
                ano.consultaValor(QStringLiteral("SELECT TOTAL(CAST(Cantidad AS REAL)) FROM DetFact WHERE CBarras = ?"), {c})
                    .toDouble();
            EXPECT_EQ(existencias(c).toDouble(), kInicial - vendido) << c.toStdString();
        }
    }
}

}  // namespace
