// Units of work against another station holding the write lock, saves that
// span the master and a year database, and counters raised at once.

#include "core/basico/estado.h"
#include "core/datos/unidad_trabajo.h"
#include "core/basico/vencimientos.h"
#include "documents/numeracion/contadores.h"
#include "documents/numeracion/series.h"
#include "platform/db/claves.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/db/transaccion.h"
#include "core/datos/rutas.h"
#include "core/principal/restauracion.h"
#include "tests/common/conexion_ajena.h"
#include "tests/documents/numeracion_prueba.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

// The connection a committed unit leaves for the next: what a unit writes
// in its TEMP schema shows whether it runs on that same connection.
namespace conexionGuardada {

bool marcada(db::Base& b) {
    return b.consultaValor(QStringLiteral("SELECT count(*) FROM temp.sqlite_schema WHERE name = 'marca'")).toInt() == 1;
}

// One committed unit that marks its connection and sets the counter.
void unidadQueMarca(int contador) {
    UnidadTrabajo u({UnidadTrabajo::ano(2026)});
    ASSERT_TRUE(u.activa()) << u.inicio().completo().toStdString();
    ASSERT_TRUE(u.base().ejecuta(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS marca (x)")));
    ASSERT_TRUE(u.base().ejecuta(QStringLiteral("UPDATE Contadores SET Contador = ? WHERE Nombre_Form = 'Fact'"),
                                 {contador}));
    ASSERT_TRUE(u.confirma());
}

// Another program's copy of Ventas.mdb with the counter at `contador`,
// renamed over it, as a compaction or a restore does.
void otroFicheroConSuNombre(int contador) {
    const QString ventas = prueba::ruta(QStringLiteral("Ventas.mdb"));
    const QString nueva = ventas + QStringLiteral(".nueva");
    ASSERT_TRUE(QFile::copy(ventas, nueva));
    {
        ConexionAjena otra(nueva);
        ASSERT_EQ(otra.ejecuta(QStringLiteral("UPDATE Contadores SET Contador = %1 WHERE Nombre_Form = 'Fact'")
                                   .arg(contador)),
                  QString());
    }
    ASSERT_EQ(::rename(QFile::encodeName(nueva).constData(), QFile::encodeName(ventas).constData()), 0);
}

}  // namespace conexionGuardada

// The next unit takes the kept connection only while its files are the
// files under their names and their schemas are as it saw them; otherwise
// it reads and writes the files as they are now, through a new connection.
TEST_F(UnidadDeTrabajo, LaConexionGuardada_SoloSirveMientrasSusFicherosSiguenIguales) {
    using namespace conexionGuardada;
    vaciaContadores();
    anadeContador(QStringLiteral("Fact"), QString(""), 0);
    struct Caso {
        const char* que;
        std::function<void()> entretanto;
        bool misma;       // the same connection serves the next unit
        int contador;     // what the next unit reads
        bool columnaNueva;  // the column the upgrade adds, from then on
    };
    const std::vector<Caso> casos = {
        {"nada", [] {}, true, 1, false},
        {"otro programa escribe filas", [] {
             ConexionAjena otra(prueba::ruta(QStringLiteral("Ventas.mdb")));
             ASSERT_EQ(otra.ejecuta(QStringLiteral("UPDATE Contadores SET Contador = 5")), QString());
         }, true, 5, false},
        {"otro fichero toma su nombre", [] { otroFicheroConSuNombre(7); }, false, 7, false},
        {"otro puesto actualiza el esquema", [] {
             ConexionAjena otra(prueba::ruta(QStringLiteral("Ventas.mdb")));
             ASSERT_EQ(otra.ejecuta(QStringLiteral("ALTER TABLE Contadores ADD COLUMN Nueva TEXT")), QString());
         }, false, 1, true},
        {"otro puesto sube la versión", [] {
             ConexionAjena otra(prueba::ruta(QStringLiteral("2026.mdb")));
             ASSERT_EQ(otra.ejecuta(QStringLiteral("PRAGMA user_version = 999")), QString());
         }, false, 1, true},
        {"la copia, la compactación o la consola la sueltan", [] { UnidadTrabajo::sueltaConexion(); }, false, 1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        unidadQueMarca(1);
        if (HasFatalFailure())
            return;
        c.entretanto();
        UnidadTrabajo u({UnidadTrabajo::ano(2026)});
        ASSERT_TRUE(u.activa()) << u.inicio().completo().toStdString();
        EXPECT_EQ(marcada(u.base()), c.misma);
        EXPECT_EQ(u.base().consultaValor(QStringLiteral("SELECT Contador FROM Contadores WHERE Nombre_Form = 'Fact'"))
                      .toInt(),
                  c.contador);
        EXPECT_EQ(!u.base().nombreColumna(QStringLiteral("Contadores"), QStringLiteral("Nueva")).isEmpty(),
                  c.columnaNueva);
        // Its writes land in the file now under the name.
        ASSERT_TRUE(u.base().ejecuta(QStringLiteral("UPDATE Contadores SET Contador = 20 WHERE Nombre_Form = 'Fact'")));
        ASSERT_TRUE(u.confirma());
        EXPECT_EQ(contador(QStringLiteral("Fact"), QString("")).toInt(), 20);
    }
}

// A unit that does not commit (a step failed, or it was left) closes its
// connection: the next one starts on a new one and finds nothing of it.
TEST_F(UnidadDeTrabajo, UnaUnidadQueNoConfirma_NoDejaSuConexion) {
    using namespace conexionGuardada;
    vaciaContadores();
    anadeContador(QStringLiteral("Fact"), QString(""), 0);
    const std::vector<std::pair<const char*, bool>> casos = {{"un paso falla", true}, {"se deja sin confirmar", false}};
    for (const auto& [que, falla] : casos) {
        SCOPED_TRACE(que);
        unidadQueMarca(1);
        {
            UnidadTrabajo u({UnidadTrabajo::ano(2026)});
            ASSERT_TRUE(u.activa());
            EXPECT_TRUE(marcada(u.base()));
            ASSERT_TRUE(u.base().ejecuta(QStringLiteral("UPDATE Contadores SET Contador = 30")));
            if (falla) {
                EXPECT_FALSE(u.base().ejecuta(QStringLiteral("INSERT INTO NoExiste (x) VALUES (1)")));
                EXPECT_FALSE(u.confirma());
            }
        }
        UnidadTrabajo otra({UnidadTrabajo::ano(2026)});
        ASSERT_TRUE(otra.activa());
        EXPECT_FALSE(marcada(otra.base()));
        EXPECT_EQ(otra.base().consultaValor(QStringLiteral("SELECT Contador FROM Contadores")).toInt(), 1);
    }
}

// A restore while a connection is kept: the next unit reads and writes the
// restored files.
TEST_F(UnidadDeTrabajo, UnaRestauracionConLaConexionGuardada_LaUnidadSiguienteUsaLoRestaurado) {
    using namespace conexionGuardada;
    vaciaContadores();
    anadeContador(QStringLiteral("Fact"), QString(""), 0);
    const QTemporaryDir carpetaCopia;
    ASSERT_TRUE(carpetaCopia.isValid());
    const QString copia = carpetaCopia.path();
    for (const QString& f : {QStringLiteral("Ventas.mdb"), QStringLiteral("2026.mdb")})
        ASSERT_TRUE(QFile::copy(prueba::ruta(f), QDir(copia).filePath(f)));
    {
        ConexionAjena enLaCopia(QDir(copia).filePath(QStringLiteral("Ventas.mdb")));
        ASSERT_EQ(enLaCopia.ejecuta(QStringLiteral("UPDATE Contadores SET Contador = 55")), QString());
    }
    unidadQueMarca(1);
    QString error;
    ASSERT_TRUE(copiaSeguridad::restauraCarpeta(copia, Basico::carpetaDatos(), &error)) << error.toStdString();
    {
        UnidadTrabajo u({UnidadTrabajo::ano(2026)});
        ASSERT_TRUE(u.activa());
        EXPECT_FALSE(marcada(u.base()));
        EXPECT_EQ(u.base().consultaValor(QStringLiteral("SELECT Contador FROM Contadores")).toInt(), 55);
        ASSERT_TRUE(u.base().ejecuta(QStringLiteral("UPDATE Contadores SET Contador = 56")));
        ASSERT_TRUE(u.confirma());
    }
    EXPECT_EQ(contador(QStringLiteral("Fact"), QString("")).toInt(), 56);
}

// Another program's row without its key is mended before the kept
// connection looks it up, as a new connection's opening mends it.
TEST_F(UnidadDeTrabajo, LaConexionGuardada_RenuevaLasClavesQueOtroProgramaDejoVacias) {
    using namespace conexionGuardada;
    QList<db::ClavesTabla> claves;
    {
        db::Base v = ventas();
        claves = db::clavesDe(v);
    }
    ASSERT_FALSE(claves.isEmpty());
    const QString tabla = db::comillas(claves.first().tabla);
    const QString columna = claves.first().columnas.first();
    unidadQueMarca(1);
    {
        ConexionAjena otra(prueba::ruta(QStringLiteral("Ventas.mdb")));
        ASSERT_EQ(otra.ejecuta(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + db::comillas(columna) +
                               QStringLiteral(") VALUES ('Ñu del otro')")),
                  QString());
    }
    UnidadTrabajo u({UnidadTrabajo::ano(2026)});
    ASSERT_TRUE(u.activa());
    EXPECT_TRUE(marcada(u.base()));
    EXPECT_EQ(u.base().consultaValor(QStringLiteral("SELECT count(*) FROM ") + tabla + QStringLiteral(" WHERE ") +
                                         db::expresionClave(columna) + QStringLiteral(" = ?"),
                                     {db::pliega(QStringLiteral("ÑU DEL OTRO"))})
                  .toInt(),
              1);
}

// The number a window proposes is read on the connection its save then
// takes, checked alike: another program's rows are seen, and another
// station's upgrade has the read open the files anew.
TEST_F(UnidadDeTrabajo, ElNumeroPropuesto_SeLeeEnLaConexionQueLuegoTomaLaUnidad) {
    using namespace conexionGuardada;
    vaciaContadores();
    anadeContador(QStringLiteral("Fact"), QString(""), 0);
    unidadQueMarca(1);
    EXPECT_EQ(contadores::ultimoNumero(QStringLiteral("Fact"), QString("")), 1);
    {
        ConexionAjena otra(prueba::ruta(QStringLiteral("Ventas.mdb")));
        ASSERT_EQ(otra.ejecuta(QStringLiteral("UPDATE Contadores SET Contador = 9")), QString());
    }
    EXPECT_EQ(contadores::ultimoNumero(QStringLiteral("Fact"), QString("")), 9);
    {
        UnidadTrabajo u({UnidadTrabajo::ano(2026)});
        ASSERT_TRUE(u.activa());
        EXPECT_TRUE(marcada(u.base()));
        ASSERT_TRUE(u.confirma());
    }
    {
        ConexionAjena otra(prueba::ruta(QStringLiteral("Ventas.mdb")));
        ASSERT_EQ(otra.ejecuta(QStringLiteral("ALTER TABLE Contadores ADD COLUMN Nueva TEXT")), QString());
    }
    EXPECT_EQ(contadores::ultimoNumero(QStringLiteral("Fact"), QString("")), 9);
    UnidadTrabajo u({UnidadTrabajo::ano(2026)});
    ASSERT_TRUE(u.activa());
    EXPECT_FALSE(marcada(u.base()));
    EXPECT_FALSE(u.base().nombreColumna(QStringLiteral("Contadores"), QStringLiteral("Nueva")).isEmpty());
}

}  // namespace
