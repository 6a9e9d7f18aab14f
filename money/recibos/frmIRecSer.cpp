/*
 * Asks for a range of receipt numbers and a year and sends them to be printed as one series.
 * Entrar fills in the current year and its highest number and leaves the start empty.
 * Imprime_Serie converts all three boxes before it touches the printer, stops at the first bad
 * one, and closes the window only when the series was printed.
 */
#include "money/recibos/frmIRecSer.h"

#include "core/datos/avisos_principal.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "masters/comun/aspecto_fichas.h"
#include "money/recibos/serie_recibos.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/tecleado.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmIRecSer::frmIRecSer(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmIRecSer"));
    setWindowTitle(QStringLiteral("Impresión de Recibos en Serie"));
    aspectoFichas::fondo(this);
    m_Text1 = aspectoFichas::caja(this, "Text1", 10);
    m_Text2 = aspectoFichas::caja(this, "Text2", 10);
    m_Text3 = aspectoFichas::caja(this, "Text3", 4);
    auto* imprimir = aspectoFichas::boton(this, aspectoFichas::Boton::Imprimir, QStringLiteral("Command1"));
    auto* salir = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command2"));
    using aspectoFichas::etiqueta;
    auto* g = new QGridLayout;
    g->addWidget(etiqueta(this, QStringLiteral("Nos. Recibos:"), m_Text1), 0, 0);
    g->addWidget(m_Text1, 0, 1);
    g->addWidget(etiqueta(this, QStringLiteral("a:"), m_Text2), 0, 2);
    g->addWidget(m_Text2, 0, 3);
    g->addWidget(etiqueta(this, QStringLiteral("año:"), m_Text3), 1, 2);
    g->addWidget(m_Text3, 1, 3);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(g);
    todo->addLayout(aspectoDialogo::filaBotones({imprimir, salir}));
    connect(imprimir, &QPushButton::clicked, this, &frmIRecSer::Imprime_Serie);
    connect(salir, &QPushButton::clicked, this, [this] { ui::cierra(this); });
}

void frmIRecSer::Entrar() {
    frmIRecSer& w = ui::ventana<frmIRecSer>();
    const int ano = Basico::anoActual();
    w.m_Text3->setText(QString::number(ano));
    // Worked out for the current year on opening; typing another year does not change it.
    w.m_Text2->setText(QString::number(recibos::mayorNumero(ano)));
    w.m_Text1->clear();
    aspectoFichas::presenta(&w);
    w.m_Text1->setFocus();
}

bool frmIRecSer::Imprime_Serie() {
    // Empty "from" starts at the first number; anything else must be a
    // whole number, as must the year.
    struct Caja {
        QLineEdit* caja;
        const char* nombre;
    };
    qint64 valores[3] = {};
    // The order carries meaning: index 0 is the start, 1 the end and 2 the year. The tests on i
    // below and the call to imprimeSerie depend on it.
    const Caja cajas[] = {{m_Text1, "Nos. Recibos"}, {m_Text2, "a"}, {m_Text3, "año"}};
    for (int i = 0; i < 3; ++i) {
        const QString t = cajas[i].caja->text().trimmed();
        if (i == 0 && t.isEmpty()) {
            valores[i] = 1;
            continue;
        }
        const std::optional<qint64> n = vb::LeeNumeroDocumento(t);
        // The year needs four digits, so "24" is refused and not taken for 2024. The range also
        // makes the later conversion to int lossless.
        if (!n || (i == 2 && (*n < 1000 || *n > 9999))) {
            ui::dialogos().mensaje(vb::AvisoTecleado(QString::fromUtf8(cajas[i].nombre)), ui::Icono::Aviso);
            cajas[i].caja->setFocus();
            return false;
        }
        valores[i] = *n;
    }
    // Emitted after the checks, so a mistyped box leaves the printer alone, and before the job, so
    // the output choice is in place when printing starts.
    emit avisosPrincipal::avisos().fijaImpresora();
    // The year goes first, then the range: an empty start, "40" and "2024" become
    // imprimeSerie(2024, 1, 40).
    const recibos::Serie s = recibos::imprimeSerie(int(valores[2]), valores[0], valores[1]);
    // A cancelled print returns without a message, as the user already knows; other failures are
    // explained.
    if (!s.resultado) {
        // The window stays, for another try.
        if (!s.cancelado)
            ui::dialogos().mensaje(s.resultado.completo(), ui::Icono::Informacion);
        return false;
    }
    ui::cierra(this);
    return true;
}
