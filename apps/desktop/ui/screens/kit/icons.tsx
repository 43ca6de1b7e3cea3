// The interface's icon names drawn with the icon set; one table so every screen draws the same.
import {
  Archive,
  ArrowLeft,
  ArrowRight,
  BookOpen,
  Building2,
  Calculator,
  Calendar,
  CalendarClock,
  ChartColumn,
  Check,
  ChevronRight,
  CircleHelp,
  Cloud,
  CreditCard,
  Download,
  Droplet,
  Dumbbell,
  Flame,
  House,
  KeyRound,
  Landmark,
  Layers,
  Lightbulb,
  Monitor,
  Moon,
  Music,
  Plus,
  Receipt,
  RefreshCw,
  Repeat,
  Scissors,
  Search,
  Settings,
  Shield,
  ShieldCheck,
  Smartphone,
  Sun,
  Trash2,
  TriangleAlert,
  Tv,
  Upload,
  Users,
  Wallet,
  WandSparkles,
  Wifi,
  Zap,
  type LucideIcon,
} from 'lucide-react';
import type { IconName } from '../../engine';

export type CategoryIconName =
  | 'house'
  | 'building'
  | 'lightning'
  | 'flame'
  | 'drop'
  | 'wifi'
  | 'phone'
  | 'television'
  | 'music'
  | 'cloud'
  | 'shield-check'
  | 'book'
  | 'sport'
  | 'people'
  | 'calculator';

/** Marks of the suggestion types. */
export type MarkIconName = 'uyari' | 'soru' | 'ampul' | 'tamam';

const ICONS: Record<IconName | CategoryIconName | MarkIconName | 'kesim', LucideIcon> = {
  home: House,
  calendar: Calendar,
  stack: Layers,
  gear: Settings,
  search: Search,
  plus: Plus,
  card: CreditCard,
  bank: Landmark,
  repeat: Repeat,
  receipt: Receipt,
  wallet: Wallet,
  people: Users,
  chart: ChartColumn,
  chevron: ChevronRight,
  vade: CalendarClock,
  moon: Moon,
  sun: Sun,
  monitor: Monitor,
  archive: Archive,
  trash: Trash2,
  ileri: ArrowRight,
  geri: ArrowLeft,
  shield: Shield,
  sync: RefreshCw,
  upload: Upload,
  download: Download,
  wand: WandSparkles,
  key: KeyRound,
  calc: Calculator,
  house: House,
  building: Building2,
  lightning: Zap,
  flame: Flame,
  drop: Droplet,
  wifi: Wifi,
  phone: Smartphone,
  television: Tv,
  music: Music,
  cloud: Cloud,
  'shield-check': ShieldCheck,
  book: BookOpen,
  sport: Dumbbell,
  calculator: Calculator,
  kesim: Scissors,
  uyari: TriangleAlert,
  soru: CircleHelp,
  ampul: Lightbulb,
  tamam: Check,
};

export type AnyIconName = keyof typeof ICONS;

/** A decorative icon: the text beside it carries the meaning. */
export function Icon({ name, size = 18 }: { name: AnyIconName; size?: number }) {
  const Drawn = ICONS[name];
  return <Drawn size={size} strokeWidth={1.75} aria-hidden="true" focusable="false" />;
}
