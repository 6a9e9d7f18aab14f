// The appointments' storage: numbering per year, the day's rows with their
// filters, the overlap questions asked before the save's unit of work, a
// year set aside at the start, a date moved into another year, and a save
// that fails leaving the files as they were.

#include "tests/common/modos_prueba.h"
#include "tests/core/datos_prueba.h"

#include "core/datos/bases.h"
#include "core/datos/revision_bases.h"
#include "workshop/agenda/citas.h"

#include <QFile>

namespace {

using namespace agenda;

class Citas : public prueba::CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        Basico::fijaHoy(QDate(2026, 12, 15));
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("agenda"), [] {
            prueba::copiaPlantilla();
            ASSERT_TRUE(Basico::Crea_Ventas());
            ASSERT_TRUE(Basico::Crea_Base_Ano(2026));
        }));
    }

    static Cita cita(const QDate& dia, const char* hora, int duracion, const char* tecnico, const char* nombre) {
        Cita c;
        c.fecha = dia;
        c.hora = QString::fromLatin1(hora);
        c.duracion = duracion;
        c.tecnico = QString::fromUtf8(tecnico);
        c.nombre = QString::fromUtf8(nombre);
        return c;
    }
    // Saves answering every overlap question with `si`; the questions asked.
    static Guardado guarda(Cita& c, bool si = true, QStringList* preguntas = nullptr) {
        Guardado g = Guardado::Cancelado;
        const db::Resultado r = guardaCita(c, [&](const Solape& s) {
            if (preguntas)
                *preguntas << s.nombre + u' ' + s.hora;
            return si;
        }, &g);
        EXPECT_TRUE(r.ok) << r.completo().toStdString();
        return g;
    }
    static QList<CitaDelDia> dia(const QDate& d, const QString& tecnico = {}, const QString& cliente = {}) {
        QList<CitaDelDia> l;
        const db::Resultado r = citasDelDia(d, tecnico, cliente, &l);
        EXPECT_TRUE(r.ok) << r.completo().toStdString();
        return l;
    }
    const QDate d15{2026, 12, 15};
};

TEST_F(Citas, NumerosPorAnoYElMasAltoBorradoSeDaOtraVez) {
    Cita a = cita(d15, "1000", 60, "Ana", "Luis");
    Cita b = cita(d15, "1200", 30, "Ana", "O'Brien");
    ASSERT_EQ(guarda(a), Guardado::Hecho);
    ASSERT_EQ(guarda(b), Guardado::Hecho);
    EXPECT_EQ(a.id, 1);
    EXPECT_EQ(b.id, 2);
    EXPECT_EQ(a.ano, 2026);
    ASSERT_TRUE(eliminaCita(2026, 2).ok);
    Cita c = cita(d15, "1600", 30, "Ana", "Eva");
    guarda(c);
    EXPECT_EQ(c.id, 2);
    EXPECT_EQ(Devuelve_Maximo_ID(QStringLiteral("2026.mdb")), 2);
    // A year without a file gets one, and its first number.
    Cita n = cita(QDate(2027, 1, 4), "0900", 60, "Ana", "Luis");
    guarda(n);
    EXPECT_EQ(n.id, 1);
    EXPECT_TRUE(QFile::exists(prueba::ruta(QStringLiteral("2027.mdb"))));
    // Stored as the table holds them.
    db::Base y = prueba::abre(QStringLiteral("2026.mdb"));
    EXPECT_EQ(prueba::textos(y, QStringLiteral("SELECT Fecha || ' ' || Hora || ' ' || Duracion FROM Cita WHERE ID = 1")),
              QStringList{"20261215 1000 60"});
}

TEST_F(Citas, ElDiaFiltraPorTecnicoYClienteEnOrdenDeHora) {
    for (Cita c : {cita(d15, "1600", 30, "Ana", "Eva"), cita(d15, "0930", 30, "Ana", "O'Brien"),
                   cita(d15, "1000", 60, "Pepe", "Luis"), cita(d15.addDays(1), "0900", 30, "Ana", "Eva")})
        guarda(c);
    QStringList horas;
    for (const CitaDelDia& c : dia(d15))
        horas << c.hora;
    EXPECT_EQ(horas, (QStringList{"0930", "1000", "1600"}));
    EXPECT_EQ(dia(d15, QStringLiteral("Ana")).size(), 2);
    ASSERT_EQ(dia(d15, {}, QStringLiteral("O'Brien")).size(), 1);
    EXPECT_EQ(dia(d15, {}, QStringLiteral("O'Brien")).first().duracion, 30);
    // A year without a file is a free day.
    EXPECT_TRUE(dia(QDate(2030, 1, 1)).isEmpty());
}

TEST_F(Citas, UnAnoIlegibleSeNombra) {
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("2025.mdb"), QByteArray("esto no es una base de datos")));
    QList<CitaDelDia> l;
    const db::Resultado r = citasDelDia(QDate(2025, 3, 1), {}, {}, &l);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.texto.contains(QStringLiteral("2025.mdb"))) << r.texto.toStdString();
}

TEST_F(Citas, SolapesPreguntanUnaVezCadaUnoYNoParaSinGuardar) {
    Cita base = cita(d15, "1000", 60, "Ana", "Luis");
    guarda(base);
    Cita otra = cita(d15, "1100", 60, "Ana", "Eva");   // only touches
    QStringList preguntas;
    guarda(otra, true, &preguntas);
    EXPECT_TRUE(preguntas.isEmpty());

    Cita mismo = cita(d15, "1000", 60, "Ana", "Rosa");  // the same start and end
    EXPECT_EQ(guarda(mismo, false, &preguntas), Guardado::Cancelado);
    EXPECT_EQ(preguntas, QStringList{"Luis 1000"});
    EXPECT_EQ(mismo.id, -1);
    EXPECT_EQ(dia(d15).size(), 2);

    preguntas.clear();
    Cita larga = cita(d15, "0900", 180, "Ana", "Rosa");  // both inside: two questions
    EXPECT_EQ(guarda(larga, true, &preguntas), Guardado::Hecho);
    EXPECT_EQ(preguntas.size(), 2);

    preguntas.clear();
    Cita deOtro = cita(d15, "1000", 60, "Pepe", "Rosa");
    guarda(deOtro, true, &preguntas);
    EXPECT_TRUE(preguntas.isEmpty());

    // Saved again unchanged it is not compared with itself.
    preguntas.clear();
    base.motivo = QStringLiteral("revisión");
    guarda(base, false, &preguntas);
    EXPECT_EQ(preguntas, QStringList{"Rosa 0900"});  // only the long one it overlaps

    // Past midnight, unwrapped.
    Cita noche = cita(d15, "2330", 60, "Luz", "A");
    guarda(noche);
    preguntas.clear();
    Cita tarde = cita(d15, "2345", 30, "Luz", "B");
    EXPECT_EQ(guarda(tarde, false, &preguntas), Guardado::Cancelado);
    EXPECT_EQ(preguntas.size(), 1);
}

TEST_F(Citas, LaPreguntaDeUnSolapeNoDetieneAOtroPuestoYLoQueCambioSePreguntaOtraVez) {
    Cita luis = cita(d15, "1000", 60, "Ana", "Luis");
    guarda(luis);
    db::Base::fijaEsperaPorDefecto(200);
    // While the question about Luis is open, another station saves an
    // appointment that overlaps too: it is not held up.
    QStringList preguntas;
    db::Resultado otroPuesto = db::Resultado::fallo(QStringLiteral("no se intentó"));
    Cita rosa = cita(d15, "1030", 60, "Ana", "Rosa");
    Guardado g = Guardado::Cancelado;
    const db::Resultado r = guardaCita(rosa, [&](const Solape& s) {
        preguntas << s.nombre + u' ' + s.hora;
        if (preguntas.size() == 1) {
            Cita eva = cita(d15, "1045", 30, "Ana", "Eva");
            Guardado otro = Guardado::Cancelado;
            otroPuesto = guardaCita(eva, [](const Solape&) { return true; }, &otro);
        }
        return true;
    }, &g);
    db::Base::fijaEsperaPorDefecto(db::Base::kEsperaMs);
    EXPECT_TRUE(otroPuesto.ok) << otroPuesto.completo().toStdString();
    ASSERT_TRUE(r.ok) << r.completo().toStdString();
    EXPECT_EQ(g, Guardado::Hecho);
    // Eva came in between: asked about before the save went on, Luis once.
    EXPECT_EQ(preguntas, (QStringList{"Luis 1000", "Eva 1045"}));
    EXPECT_EQ(dia(d15).size(), 3);

    // No to what came in between stores nothing.
    Cita sara = cita(d15, "1600", 60, "Juan", "Sara");
    guarda(sara);
    preguntas.clear();
    Cita pepe = cita(d15, "1630", 30, "Juan", "Pepe");
    EXPECT_TRUE(guardaCita(pepe, [&](const Solape& s) {
        preguntas << s.nombre + u' ' + s.hora;
        if (preguntas.size() == 1) {
            Cita marta = cita(d15, "1640", 10, "Juan", "Marta");
            Guardado o = Guardado::Cancelado;
            EXPECT_TRUE(guardaCita(marta, [](const Solape&) { return true; }, &o).ok);
            return true;
        }
        return false;
    }, &g).ok);
    EXPECT_EQ(g, Guardado::Cancelado);
    EXPECT_EQ(preguntas, (QStringList{"Sara 1600", "Marta 1640"}));
    EXPECT_EQ(dia(d15, QStringLiteral("Juan")).size(), 2);
}

TEST_F(Citas, UnAnoApartadoAlArrancarNoSeMuestraLibreNiSeEscribe) {
    // Next year's file is damaged: the start sets it aside.
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("2027.mdb"), QByteArray("esto no es una base de datos")));
    const Basico::RevisionBases revision = Basico::revisaBases();
    ASSERT_EQ(revision.apartadas.size(), 1);
    const QString apartada = revision.apartadas.first().apartada;
    const QDate enero{2027, 1, 4};

    for (int vez = 0; vez < 2; ++vez) {  // each time its days are shown
        QList<CitaDelDia> l;
        const db::Resultado r = citasDelDia(enero, {}, {}, &l);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.texto.contains(apartada)) << r.texto.toStdString();
        EXPECT_TRUE(r.texto.contains(QStringLiteral("restaure"))) << r.texto.toStdString();
    }
    Cita c = cita(enero, "1000", 60, "Ana", "Luis");
    Guardado g = Guardado::Hecho;
    const db::Resultado r = guardaCita(c, [](const Solape&) { return true; }, &g);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.texto, avisoAnoApartado(2027));
    EXPECT_EQ(g, Guardado::Cancelado);
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("2027.mdb")))) << "no empty year file in its place";
    // The other years are as ever.
    EXPECT_TRUE(avisoAnoApartado(2026).isEmpty());
    EXPECT_TRUE(dia(d15).isEmpty());
}

TEST_F(Citas, UnaFechaMovidaAOtroAnoQuedaSoloEnElNuevo) {
    ASSERT_TRUE(Basico::Crea_Base_Ano(2027));
    Cita c = cita(QDate(2026, 12, 31), "1000", 60, "Ana", "Luis");
    guarda(c);
    Cita ocupa = cita(QDate(2027, 1, 5), "1000", 60, "Ana", "Eva");
    guarda(ocupa);
    std::optional<Cita> leida;
    ASSERT_TRUE(cargaCita(2026, c.id, &leida).ok);
    ASSERT_TRUE(leida.has_value());
    leida->fecha = QDate(2027, 1, 2);
    guarda(*leida);
    EXPECT_EQ(leida->ano, 2027);
    EXPECT_EQ(leida->id, 2);  // the new year's next number
    db::Base y26 = prueba::abre(QStringLiteral("2026.mdb"));
    db::Base y27 = prueba::abre(QStringLiteral("2027.mdb"));
    EXPECT_EQ(prueba::cuenta(y26, QStringLiteral("Cita")), 0);
    EXPECT_EQ(prueba::cuenta(y27, QStringLiteral("Cita")), 2);
    // The same number in two years names two appointments.
    std::optional<Cita> de27;
    ASSERT_TRUE(cargaCita(2027, 1, &de27).ok);
    EXPECT_EQ(de27->nombre, QStringLiteral("Eva"));
}

TEST_F(Citas, CargaDevuelveLoGuardadoYLosNulosComoNuevos) {
    Cita c = cita(d15, "0915", 90, "Ana", "Luis");
    c.telefono = QStringLiteral("600 000 000");
    c.direccion = QStringLiteral("C/ Mayor, 5");
    guarda(c);
    std::optional<Cita> l;
    ASSERT_TRUE(cargaCita(2026, c.id, &l).ok);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->hora, QStringLiteral("0915"));
    EXPECT_EQ(l->duracion, 90);
    EXPECT_EQ(l->direccion, QStringLiteral("C/ Mayor, 5"));
    EXPECT_EQ(l->fecha, d15);
    {
        db::Base y = prueba::abre(QStringLiteral("2026.mdb"));
        ASSERT_TRUE(y.ejecuta(QStringLiteral("INSERT INTO Cita (ID, Nombre) VALUES (7, 'Sin hora')")));
    }
    ASSERT_TRUE(cargaCita(2026, 7, &l).ok);
    EXPECT_EQ(l->hora, QStringLiteral("1200"));
    EXPECT_EQ(l->duracion, 60);
    EXPECT_EQ(l->fecha, QDate(2026, 12, 15));
    ASSERT_TRUE(cargaCita(2026, 99, &l).ok);
    EXPECT_FALSE(l);
    ASSERT_TRUE(cargaCita(2031, 1, &l).ok);
    EXPECT_FALSE(l);
}

TEST_F(Citas, UnAnoDeSoloLecturaNoGuardaNadaYLoDice) {
    Cita c = cita(d15, "1000", 60, "Ana", "Luis");
    guarda(c);
    const QByteArray antes = prueba::huella(QStringLiteral("2026.mdb"));
    Cita n = cita(d15, "1600", 60, "Ana", "Eva");
    Guardado g = Guardado::Hecho;
    db::Resultado r;
    {
        prueba::SoloLectura ro(prueba::ruta(QStringLiteral("2026.mdb")));
        if (!ro.hecho())
            GTEST_SKIP() << "this file system cannot make a file read-only for this user";
        r = guardaCita(n, [](const Solape&) { return true; }, &g);
    }
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.texto.isEmpty());
    EXPECT_EQ(g, Guardado::Cancelado);
    EXPECT_EQ(n.id, -1);
    EXPECT_EQ(prueba::huella(QStringLiteral("2026.mdb")), antes);
}

}  // namespace
