// Units of work against another station holding the write lock, saves that
// span the master and a year database, and counters raised at once.

#include "core/basico/estado.h"
#include "core/datos/unidad_trabajo.h"
#include "core/basico/vencimientos.h"
#include "documents/numeracion/contadores.h"
#include "documents/numeracion/series.h"
#include "platform/db/texto_es.h"
#include "platform/db/transaccion.h"
#include "tests/documents/numeracion_prueba.h"

#include <QElapsedTimer>
#include <functional>
#include <thread>
#include <vector>

namespace {

using Basico::UnidadTrabajo;

class UnidadDeTrabajo : public prueba::Numeracion {
protected:
    void SetUp() override {
        Numeracion::SetUp();
        prueba::copiaPlantilla();
        ASSERT_TRUE(Basico::Crea_Base_Ano(2026));
        db::Base::fijaEsperaPorDefecto(kEspera);
    }
    void TearDown() override {
        db::Base::fijaEsperaPorDefecto(db::Base::kEsperaMs);
        Numeracion::TearDown();
    }
    static constexpr int kEspera = 300;

    // Every row of every user table of both files, to compare before and after.
    static QString contenido() {
        QString r;
        for (const QString& nombre : {QStringLiteral("Ventas.mdb"), QStringLiteral("2026.mdb")}) {
            db::Base b = prueba::abre(nombre);
            for (const QString& t : b.tablas())
                for (const db::Fila& f : b.consulta(QStringLiteral("SELECT * FROM ") + db::comillas(t))) {
                    QStringList v;
                    for (const QVariant& x : f.valores())
                        v << prueba::textoDe(x);
                    r += t + u':' + v.join(u'|') + u'\n';
                }
        }
        return r;
    }
};

TEST_F(UnidadDeTrabajo, ConOtroPuestoEscribiendo_FallaTrasUnaEsperaSinCambiarNada) {
    struct Caso {
        const char* que;
        const char* ficheroBloqueado;
        std::function<db::Resultado()> guarda;
    };
    Basico::Num_Venc = 1;
    Basico::Fechas_Venc = {QString(), QStringLiteral("01/02/2026")};
    Basico::Importes_Venc = {0.0, 10.0};
    const std::vector<Caso> casos = {
        {"la lista de series", "Ventas.mdb", [] { return series::grabaSeries({{"B", 1, 1}}); }},
        {"la ventana de contadores", "Ventas.mdb",
         [] { return contadores::grabaCasillas(QString(""), {{QStringLiteral("Fact"), QStringLiteral("9")}}, {}); }},
        {"un contador", "Ventas.mdb", [] { return contadores::fijaUltimo(9, QStringLiteral("Fact"), QString("")); }},
        {"los vencimientos", "2026.mdb", [] { return Basico::Graba_Vencimientos(7, 2026, QStringLiteral("Fact"), QString("")); }},
        {"una unidad de dos ficheros", "2026.mdb", [] {
             UnidadTrabajo u({UnidadTrabajo::ano(2026)});
             if (!u.activa())
                 return u.inicio();
             if (!u.base().ejecuta(QStringLiteral("UPDATE Contadores SET Contador = 99")))
                 return db::Resultado::de(u.base());
             return u.confirma();
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const QString antes = contenido();
        db::Base otroPuesto = prueba::abre(QString::fromUtf8(c.ficheroBloqueado));
        db::Transaccion suya(otroPuesto);
        ASSERT_TRUE(suya.activa());

        QElapsedTimer reloj;
        reloj.start();
        const db::Resultado r = c.guarda();
        EXPECT_LT(reloj.elapsed(), 10 * kEspera);  // one wait, never one per statement
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.texto.contains(QStringLiteral("ocupada por otro puesto"))) << r.texto.toStdString();
        EXPECT_FALSE(r.texto.contains(QStringLiteral("UPDATE")) || r.texto.contains(QStringLiteral("INSERT")));

        ASSERT_TRUE(suya.commit());
        EXPECT_EQ(contenido(), antes);
    }
}

TEST_F(UnidadDeTrabajo, UnFalloEnElUltimoPaso_DejaLosDosFicherosComoEstaban) {
    const QString antes = contenido();
    {
        UnidadTrabajo u({UnidadTrabajo::ano(2026)});
        ASSERT_TRUE(u.activa()) << u.inicio().completo().toStdString();
        db::Base& b = u.base();
        ASSERT_TRUE(filasContadores::subeContador(b, 41, QStringLiteral("Fact"), QString("")));
        Basico::Num_Venc = 1;
        Basico::Fechas_Venc = {QString(), QStringLiteral("01/02/2026")};
        Basico::Importes_Venc = {0.0, 10.0};
        ASSERT_TRUE(Basico::Graba_Vencimientos(b, 41, QStringLiteral("Fact"), QString("")));
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO GralFact (Numero, Serie) VALUES (41, '')")));
        // The last step fails: the unit must not commit the others.
        EXPECT_FALSE(b.ejecuta(QStringLiteral("INSERT INTO DetFactNoExiste (Numero) VALUES (41)")));
        const db::Resultado r = u.confirma();
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.texto.isEmpty());
    }
    EXPECT_EQ(contenido(), antes);  // read through fresh connections
}

TEST_F(UnidadDeTrabajo, UnaUnidadConUnFicheroQueFalta_NoEmpieza) {
    UnidadTrabajo u({UnidadTrabajo::ano(2031)});
    EXPECT_FALSE(u.activa());
    EXPECT_TRUE(u.inicio().texto.contains(QStringLiteral("2031.mdb"))) << u.inicio().texto.toStdString();
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("2031.mdb"))));
    EXPECT_FALSE(u.confirma());
}

TEST_F(UnidadDeTrabajo, UnaLecturaViejaNoBajaElContador) {
    // Station B read 0 and proposes 5; meanwhile station A saved 7.
    vaciaContadores();
    anadeContador(QStringLiteral("Fact"), QString(""), 0);
    {
        UnidadTrabajo a;
        ASSERT_TRUE(filasContadores::subeContador(a.base(), 7, QStringLiteral("Fact"), QString("")));
        ASSERT_TRUE(a.confirma());
    }
    {
        UnidadTrabajo b;
        ASSERT_TRUE(filasContadores::subeContador(b.base(), 5, QStringLiteral("Fact"), QString("")));
        ASSERT_TRUE(b.confirma());
    }
    EXPECT_EQ(contador(QStringLiteral("Fact"), QString("")).toInt(), 7);
}

TEST_F(UnidadDeTrabajo, DosPuestosSubiendoALaVez_QuedaElMayor) {
    db::Base::fijaEsperaPorDefecto(db::Base::kEsperaMs);
    vaciaContadores();
    anadeContador(QStringLiteral("Fact"), QString("A"), 0);
    const QString carpeta = QDir::currentPath();
    auto puesto = [](int desde, int paso, int veces, int* fallos) {
        for (int i = 0; i < veces; ++i) {
            UnidadTrabajo u;
            const db::Resultado r = u.activa() ? filasContadores::subeContador(u.base(), desde + i * paso,
                                                                          QStringLiteral("Fact"), QStringLiteral("A"))
                                               : u.inicio();
            if (!r || !u.confirma())
                ++*fallos;
        }
    };
    int fallosA = 0, fallosB = 0;
    std::thread a(puesto, 1, 2, 40, &fallosA);  // odd numbers up to 79
    std::thread b(puesto, 2, 2, 40, &fallosB);  // even numbers up to 80
    a.join();
    b.join();
    EXPECT_EQ(fallosA + fallosB, 0);
    EXPECT_EQ(contador(QStringLiteral("Fact"), QStringLiteral("A")).toInt(), 80);
    EXPECT_EQ(carpeta, QDir::currentPath());
}

}  // namespace
