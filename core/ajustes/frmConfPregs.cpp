/*
 * Builds a modal list of clickable question titles and lets the user answer any of them again. The
 * constructor walks the table preguntas::conocidas(), keeps each question text in m_preguntas and
 * puts its label at the same index in m_titulos. A click carries that index to Pulsa_Titulo, which
 * uses the stored text to drop the remembered answer and then puts the question once more. Entrar
 * is the way in from the menu and warns about an unreadable answers file before the window
 * appears.
 */
#include "core/ajustes/frmConfPregs.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/etiqueta_pulsable.h"
#include "core/dialogos/frmYesNoMem.h"
#include "core/dialogos/modal_unico.h"
#include "platform/ui/dialogos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmConfPregs::frmConfPregs(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmConfPregs"));
    setWindowTitle(QStringLiteral("Preguntas y alertas"));
    aspectoDialogo::marcoFijo(this);
    setModal(true);

    auto* todo = new QVBoxLayout(this);
    auto* ayuda = new QLabel(
        QStringLiteral("Pulse sobre una pregunta para volver a contestarla:"), this);
    todo->addWidget(ayuda);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);
    f.setUnderline(true);
    for (int i = 0; i < preguntas::kConocidas; ++i) {
        const preguntas::Conocida& c = preguntas::conocidas()[i];
        m_preguntas[i] = QString::fromUtf8(c.pregunta);
        auto* l = new EtiquetaPulsable(this);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->setText(QString::fromUtf8(c.titulo));
        l->setFont(f);
        l->setAutoFillBackground(false);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 128));
        l->setPalette(p);
        l->setCursor(Qt::PointingHandCursor);
        // A hidden title still takes its slot, so index i means the same question in the table,
        // m_preguntas and m_titulos. The layout leaves no gap for it.
        l->setVisible(c.visible);
        connect(l, &EtiquetaPulsable::pulsada, this, [this, i] { Pulsa_Titulo(i); });
        todo->addWidget(l);
        m_titulos[i] = l;
    }
    m_salir = aspectoDialogo::salir(this, QStringLiteral("cmdSalir"));
    connect(m_salir, &QPushButton::clicked, this, [this] { close(); });
    auto* abajo = new QHBoxLayout;
    abajo->addStretch(1);
    abajo->addWidget(m_salir);
    todo->addSpacing(8);
    todo->addLayout(abajo);
    todo->setSizeConstraint(QLayout::SetFixedSize);
}

void frmConfPregs::Pulsa_Titulo(int indice) {
    if (indice < 0 || indice >= preguntas::kConocidas)
        return;
    const QString& pregunta = m_preguntas[indice];
    // Text and window title are the same in both calls, so the answer forgotten is the one for the
    // question asked next. Forgetting must come first, or the remembered answer could stand in for
    // asking.
    frmYesNoMem::Elimina_Grabacion_Respuesta(pregunta, ui::kTituloAtencion);
    // Only the remembering counts, not the answer.
    frmYesNoMem::Pregunta(pregunta, ui::kTituloAtencion, 1);
}

void frmConfPregs::Entrar() {
    // A pregs.ini that cannot be read is said before its questions are listed.
    if (const QString aviso = preguntas::avisoFichero(); !aviso.isEmpty())
        ui::dialogos().mensaje(aviso, ui::Icono::Aviso);
    modalUnico::muestra<frmConfPregs>(QStringLiteral("frmConfPregs"), [](frmConfPregs&) {});
}
